#pragma once

#include <cstdint>
#include <memory>

#include "core/loop/LoopForget.h"
#include "core/collections/Action.h"
#include "core/collections/CVCollection.h"
#include "core/loop/IUpdatable.h"
#include "core/pools/CVPool.h"
#include "units/core/entities/DamageResult.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/skills/ISkillChooser.h"
#include "units/npc/controllers/BasicUnitWrapper.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit::Npc {

// The controller of every ordinary NPC unit that walks and casts skills: it takes units in, runs each
// unit's routine every frame with a skill choice every 30 frames (the first 0 to 10 frames after the
// unit arrives, so that units arriving together spread their choices), runs the death routine when a
// unit's health reaches 0, lays the corpse out for its six seconds and returns the unit to its pool.
// Class-wide: one scene sets it up once and releases it once.
//
// Lifetime contract: the controller's handlers sit on the event lists of the units it holds; they come
// off when a unit leaves (StopControlling), so a unit handed over or released is never reached again.
// Calls about a unit the controller does not hold do nothing; a corpse whose sequence ends after the
// release, or after the unit left, is ignored.
class BasicUnitController final : public GameLoop::IUpdatable, public IEntityController {
public:
    static constexpr std::uint32_t DefaultUpdateFrameInterval = 30;
    static constexpr int Capacity = 25;

    static void Setup();
    static void Release();
    static BasicUnitController* Instance() { return S()._instance.get(); }
    static Collections::CVCollection<BasicUnitWrapper*>* BasicUnitsById() { return S()._basicUnitsById.get(); }
    static BasicUnitWrapper* FindWrapper(const IEntity& entity);

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

    Entity* SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) override;
    EntityControllerType GetEntityControllerType() const override { return EntityControllerType::BasicUnitController; }
    void AddEntity(IEntity& entity) override;
    void Stop(IEntity& entity, std::int32_t stopOption) override;
    void RemoveEntity(IEntity& entity) override;
    void StopControlling(IEntity& entity) override;
    void ReleaseEntity(IEntity& entity) override;

private:
    static void CreateAndInserWrapper(Entity& entity);
    static void InnerRemove(IEntity& entity);
    static void InnerStop(BasicUnitWrapper& record, std::int32_t options);
    static void UnregisterHandlers(BasicUnitWrapper& record);

    static void OnHealthChanged(Components::AliveEntityComponent* alive);
    static void OnTakeDamage(Components::AliveEntityComponent* alive, Components::CombatantComponent* combatant, DamageResult result);
    static void OnDeath(Components::IUnitComponent* unit);
    static void OnDeathEnd(Components::IUnitComponent* unit);


    bool _registered = false;
    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::BasicUnitController;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<BasicUnitController> _instance;
        std::unique_ptr<Skills::ISkillChooser> _skillChooser;
        std::unique_ptr<Collections::CVCollection<BasicUnitWrapper*>> _basicUnitsById;
        std::unique_ptr<Pool::CVPool<BasicUnitWrapper>> _wrapperPool;
        Callbacks::Action<Components::IUnitComponent*> _onDeathEnd;
        Callbacks::Action<Components::AliveEntityComponent*> _onHealthChange;
        Callbacks::Action<Components::AliveEntityComponent*, Components::CombatantComponent*, DamageResult> _onTakeDamage;
        Callbacks::Action<Components::IUnitComponent*> _onDeath;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit::Npc
