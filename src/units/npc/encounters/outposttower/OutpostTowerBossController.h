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
#include "units/npc/encounters/outposttower/OutpostTowerBossWrapper.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit {
class IAditionalSpawnPoint;
}

namespace Corvane::Gameplay::Unit::Encounters {

// The controller of outpost tower bosses. A boss comes in on its tower, watching the first spawn
// point of its spawn options' extra references: the first unit that point spawns is its tower (made
// damageable), and the tower's death makes the boss jump, in a straight line over TransitionTime
// seconds, to a walkable point within JumpDownRange of the world origin. Landed, it may be knocked
// back and pulled and gains its seeker attacks and its walk along the waypoints under the first extra
// object. On the tower and on the ground it chooses a skill every 30 frames, from its first frame;
// during the jump nothing is chosen or updated. Death and corpse run as for the basic units.
// Class-wide: one scene sets it up once and releases it once.
//
// Lifetime contract: the controller's handlers sit on the bosses, on the watched spawn points and on
// the towers; each comes off when the last boss that needs it leaves (StopControlling), so a spawn
// point or tower that outlives its boss, or the controller, never reaches either. Spawn points and
// towers are held weakly: one destroyed first is only forgotten. Skills added at the landing leave
// with the boss, so a pooled boss lands the next time with its skills once.
class OutpostTowerBossController final : public GameLoop::IUpdatable, public IEntityController {
public:
    static constexpr std::uint32_t DefaultUpdateFrameInterval = 30;

    static void Setup();
    static void Release();
    static OutpostTowerBossController* Instance() { return S()._instance.get(); }
    static OutpostTowerBossWrapper* FindWrapper(const IEntity& entity);

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

    Entity* SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) override;
    EntityControllerType GetEntityControllerType() const override { return EntityControllerType::OutpostTowerBoss; }
    // Without spawn options there is no tower to watch: the boss stays on its tower.
    void AddEntity(IEntity& entity) override;
    void Stop(IEntity& entity, std::int32_t stopOption) override;
    void RemoveEntity(IEntity& entity) override;
    void StopControlling(IEntity& entity) override;
    void ReleaseEntity(IEntity& entity) override;

    // The take-in of SpawnEntity once the instance is spawned: on its tower, watching the first extra
    // spawn point of the options, its waypoints under their first extra object.
    static void InnerAdd(Entity& entity, const SpawnEntityOption& options);
    static void ChangeStage(OutpostTowerBossWrapper& record, OutpostTowerBossStates state);

private:
    static void InnerRemove(IEntity& entity);
    static void InnerStop(OutpostTowerBossWrapper& record, std::int32_t options);
    static void UnregisterHandlers(OutpostTowerBossWrapper& record);
    static void ForgetWatches(OutpostTowerBossWrapper& record);
    static void RemoveLandingSkills(OutpostTowerBossWrapper& record);
    static void UpdateTransition(OutpostTowerBossWrapper& record);

    static void OnAnotherEntitySpawn(IAditionalSpawnPoint* spawnPoint, IEntity* entity);
    static void OnAnotherEntityDeath(Components::IUnitComponent* unit);
    static void OnHealthChange(Components::AliveEntityComponent* alive);
    static void OnTakeDamage(Components::AliveEntityComponent* alive, Components::CombatantComponent* combatant, DamageResult result);
    static void OnDeath(Components::IUnitComponent* unit);
    static void OnDeathEnd(Components::IUnitComponent* unit);


    bool _registered = false;
    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::OutpostTowerBossController;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<OutpostTowerBossController> _instance;
        std::unique_ptr<Skills::ISkillChooser> _skillChooser;
        std::unique_ptr<Collections::CVCollection<OutpostTowerBossWrapper*>> _instances;
        std::unique_ptr<Pool::CVPool<OutpostTowerBossWrapper>> _instancePool;
        Callbacks::Action<Components::AliveEntityComponent*> _onHealthChange;
        Callbacks::Action<Components::IUnitComponent*> _onDeath;
        Callbacks::Action<Components::IUnitComponent*> _onAnotherEntityDeath;
        Callbacks::Action<Components::IUnitComponent*> _onDeathEnd;
        Callbacks::Action<Components::AliveEntityComponent*, Components::CombatantComponent*, DamageResult> _onTakeDamage;
        Callbacks::Action<IAditionalSpawnPoint*, IEntity*> _onAnotherEntitySpawn;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit::Encounters
