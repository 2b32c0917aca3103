#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/loop/LoopForget.h"
#include "core/loop/IUpdatable.h"
#include "core/pools/CVPool.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/skills/HighestPrioritySkillChooser.h"
#include "units/npc/encounters/explosionbarrels/ExplosionBarrelsCannonWrapper.h"
#include "units/npc/encounters/explosionbarrels/ExplosionBarrelsData.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit::Encounters {

// The controller of the Explosion Barrels cannons: between shots none of them runs; at each shot time
// one cannon, never the one that fired last, runs its update and casts its authored skill, and the
// next shot comes after the curve's interval for the time elapsed. Class-wide, set up by the level
// scene when the level needs its spawner and released with it.
//
// Lifetime contract: a cannon leaves the controller (and forgets it as its controller) when it is
// released; calls about a cannon it does not hold do nothing.
class ExplosionBarrelsCannonController final : public IEntityController, public GameLoop::IUpdatable {
public:
    static constexpr int DEFAULT_WRAPPER_CAPACITY = 12;

    static void Setup();
    static void Release();
    static ExplosionBarrelsCannonController* Instance() { return S()._instance.get(); }
    static int Count() { return S()._wrappers != nullptr ? static_cast<int>(S()._wrappers->size()) : 0; }
    static float NextTimeToSpawn() { return S()._nextTimeToSpawn; }
    int LastWrapperIndex() const { return _lastWrapperIndex; }

    Entity* SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) override;
    EntityControllerType GetEntityControllerType() const override { return EntityControllerType::EBCannonController; }
    void AddEntity(IEntity& entity) override;
    void Stop(IEntity& entity, std::int32_t stopOption) override;
    void RemoveEntity(IEntity& entity) override;
    void StopControlling(IEntity& entity) override;
    void ReleaseEntity(IEntity& entity) override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

private:
    static void CreateAndInsertWrapper(Entity& entity);
    static ExplosionBarrelsCannonWrapper* FindWrapperById(int id);

    bool _registeredOnUpdate = false;
    int _lastWrapperIndex = 0;

    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::ExplosionBarrelsCannonController;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<ExplosionBarrelsCannonController> _instance;
        std::unique_ptr<Pool::CVPool<ExplosionBarrelsCannonWrapper>> _wrapperPool;
        std::unique_ptr<std::vector<ExplosionBarrelsCannonWrapper*>> _wrappers;
        std::unique_ptr<Skills::HighestPrioritySkillChooser> _skillChooser;
        ExplosionBarrelsData _data;
        float _startTime = 0.0f;
        float _nextTimeToSpawn = 0.0f;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit::Encounters
