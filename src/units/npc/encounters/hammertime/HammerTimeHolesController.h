#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/loop/IUpdatable.h"
#include "core/pools/CVPool.h"
#include "units/core/entities/IEntityController.h"
#include "units/npc/encounters/hammertime/HammerTimeData.h"
#include "units/npc/encounters/hammertime/HammerTimeHoleWrapper.h"
#include "units/npc/encounters/hammertime/HoleWeight.h"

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
    static HammerTimeHolesController* Instance() { return _instance.get(); }
    static int Count() { return _wrappers != nullptr ? static_cast<int>(_wrappers->size()) : 0; }
    static const std::vector<HoleWeight>& Weights() { return _weights; }
    static float NextTimeToSpawn() { return _nextTimeToSpawn; }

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

    static inline std::unique_ptr<HammerTimeHolesController> _instance;
    static inline std::unique_ptr<Pool::CVPool<HammerTimeHoleWrapper>> _wrapperPool;
    static inline std::unique_ptr<std::vector<HammerTimeHoleWrapper*>> _wrappers;
    static inline HammerTimeData _data;
    static inline std::vector<HoleWeight> _weights;
    static inline float _nextTimeToSpawn = 0.0f;
    static inline float _startTime = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Encounters
