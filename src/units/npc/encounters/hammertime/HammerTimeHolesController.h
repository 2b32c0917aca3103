#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/loop/LoopForget.h"
#include "core/loop/IUpdatable.h"
#include "core/pools/CVPool.h"
#include "units/core/entities/IEntityController.h"
#include "units/npc/encounters/hammertime/HammerTimeData.h"
#include "units/npc/encounters/hammertime/HammerTimeHoleWrapper.h"
#include "units/npc/encounters/hammertime/HoleWeight.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit::Encounters {

class HammerTimeHoleUnit;
struct HammerTimeMoleReferences;

// The controller of the Hammer Time holes: on its own clock (from the level's set-up) it lets a mole
// of a drawn kind out of a free hole every curve-given interval, and takes each mole back when its
// lifetime is up or it is hit. Class-wide, set up by the level scene when the level needs its spawner
// and released with it.
//
// Lifetime contract: a hole leaves the controller when it is released or destroyed; calls about a
// hole it does not hold do nothing.
class HammerTimeHolesController final : public IEntityController, public GameLoop::IUpdatable {
public:
    static constexpr int DEFAULT_WRAPPER_CAPACITY = 9;
    // Draws of a hole per frame before the controller gives up until the next frame.
    static constexpr int MaxHoleDraws = 18;

    static void Setup();
    static void Release();
    static HammerTimeHolesController* Instance() { return S()._instance.get(); }
    static int Count() { return S()._wrappers != nullptr ? static_cast<int>(S()._wrappers->size()) : 0; }
    static const std::vector<HoleWeight>& Weights() { return S()._weights; }
    static float NextTimeToSpawn() { return S()._nextTimeToSpawn; }

    static void OnAppear(HammerTimeHoleUnit& holeUnit, HammerTimeMoleType type, float currentTime);
    static void OnDisappear(HammerTimeHoleUnit& holeUnit);

    Entity* SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) override;
    EntityControllerType GetEntityControllerType() const override { return EntityControllerType::HTHolesController; }
    void AddEntity(IEntity& entity) override;
    void Stop(IEntity& entity, std::int32_t stopOption) override;
    void RemoveEntity(IEntity& entity) override;
    void StopControlling(IEntity& entity) override;
    void ReleaseEntity(IEntity& entity) override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    // The first references of that kind in the hole, none when it has none.
    static HammerTimeMoleReferences* FindMoleReferencesByType(HammerTimeHoleUnit& holeUnit, HammerTimeMoleType type);

private:
    static void CreateAndInsertWrapper(IEntity& entity);
    static HammerTimeHoleWrapper* FindWrapper(const IEntity& entity);

    bool _registeredOnUpdate = false;

    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::HammerTimeHolesController;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<HammerTimeHolesController> _instance;
        std::unique_ptr<Pool::CVPool<HammerTimeHoleWrapper>> _wrapperPool;
        std::unique_ptr<std::vector<HammerTimeHoleWrapper*>> _wrappers;
        HammerTimeData _data;
        std::vector<HoleWeight> _weights;
        float _nextTimeToSpawn = 0.0f;
        float _startTime = 0.0f;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit::Encounters
