#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/loop/LoopForget.h"
#include "core/loop/IUpdatable.h"
#include "core/pools/CVPool.h"
#include "units/core/entities/IEntityController.h"
#include "units/npc/encounters/genius/GeniusRingType.h"
#include "units/npc/encounters/genius/GeniusRingWrapper.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit::Encounters {

class GeniusRingUnit;

// The controller of the Genius rings: it holds them on the world grid (so the boss's shot finds them),
// lights them when the sequence shows them and when a hit lands in turn. Nothing runs per frame.
// Class-wide, set up by the level scene when the level needs its spawner and released with it.
//
// Lifetime contract: a ring leaves the controller when it is released or destroyed; lighting a colour
// no held ring has does nothing.
class GeniusRingController final : public IEntityController, public GameLoop::IUpdatable {
public:
    static constexpr int DEFAULT_WRAPPER_CAPACITY = 4;

    static void Setup();
    static void Release();
    static GeniusRingController* Instance() { return S()._instance.get(); }
    static int Count() { return S()._wrappers != nullptr ? static_cast<int>(S()._wrappers->size()) : 0; }

    static void TurnOn(GeniusRingType type);
    static void OnHit(GeniusRingType type);

    Entity* SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) override;
    EntityControllerType GetEntityControllerType() const override { return EntityControllerType::GRingController; }
    void AddEntity(IEntity& entity) override;
    void Stop(IEntity& entity, std::int32_t stopOption) override;
    void RemoveEntity(IEntity& entity) override;
    void StopControlling(IEntity& entity) override;
    void ReleaseEntity(IEntity& entity) override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override {}

private:
    static void CreateAndInsertWrapper(IEntity& entity);
    static GeniusRingWrapper* FindWrapperByEntity(const IEntity& entity);
    static GeniusRingUnit* FindRing(GeniusRingType type);

    bool _registeredOnUpdate = false;

    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::GeniusRingController;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<GeniusRingController> _instance;
        std::unique_ptr<Pool::CVPool<GeniusRingWrapper>> _wrapperPool;
        std::unique_ptr<std::vector<GeniusRingWrapper*>> _wrappers;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit::Encounters
