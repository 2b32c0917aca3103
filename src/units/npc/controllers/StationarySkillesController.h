#pragma once

#include <cstdint>
#include <memory>

#include "core/loop/LoopForget.h"
#include "core/collections/Action.h"
#include "core/collections/CVCollection.h"
#include "core/pools/CVPool.h"
#include "units/core/entities/DamageResult.h"
#include "units/core/entities/IEntityController.h"
#include "units/npc/controllers/StationarySkillessWrapper.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class CombatantComponent;
class IUnitComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// The controller of stationary units without skills (destructible objects, the tutorial's levers).
// Nothing runs per frame: it answers its units' health changes, hits and deaths with their authored
// actions (swap the model, keep the object, play an animation), lays the corpse out when the unit
// does not stay, and returns it to its pool. Class-wide, set up and released by the scene.
//
// Lifetime contract: its handlers leave a unit's event lists when the unit leaves it; calls about a
// unit it does not hold, and corpses that end after the release, do nothing.
class StationarySkillesController final : public IEntityController {
public:
    static void Setup();
    static void Release();
    static StationarySkillesController* Instance() { return S()._instance.get(); }
    static StationarySkillessWrapper* FindWrapper(const IEntity& entity);
    static int Count() { return S()._instances != nullptr ? S()._instances->Count() : 0; }

    Entity* SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) override;
    EntityControllerType GetEntityControllerType() const override { return EntityControllerType::StationarySkilless; }
    void AddEntity(IEntity& entity) override;
    void Stop(IEntity& entity, std::int32_t stopOption) override;
    void RemoveEntity(IEntity& entity) override;
    void StopControlling(IEntity& entity) override;
    void ReleaseEntity(IEntity& entity) override;

private:
    static void InnerAdd(Entity& entity);
    static void InnerRemove(IEntity& entity);
    static void OnHealthChange(Components::AliveEntityComponent* alive);
    static void OnTakeDamage(Components::AliveEntityComponent* alive, Components::CombatantComponent* combatant, DamageResult result);
    static void OnDeath(Components::IUnitComponent* unit);
    static void OnDeathEnd(Components::IUnitComponent* unit);

    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::StationarySkillesController;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<StationarySkillesController> _instance;
        Callbacks::Action<Components::AliveEntityComponent*> _onHealthChange;
        Callbacks::Action<Components::AliveEntityComponent*, Components::CombatantComponent*, DamageResult> _onTakeDamage;
        Callbacks::Action<Components::IUnitComponent*> _onDeath;
        Callbacks::Action<Components::IUnitComponent*> _onDeathEnd;
        std::unique_ptr<Collections::CVCollection<StationarySkillessWrapper*>> _instances;
        std::unique_ptr<Pool::CVPool<StationarySkillessWrapper>> _instancePool;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit::Npc
