/*
 * Feeds arrivals from two sources into a SpawnPairing that makes one unit the forced target of the
 * other. Awake registers for spawns of the self point and for either the player-controlled boss or
 * the target point. The handlers just pass the unit on, and the pairing calls ForceTarget once it
 * has both. _registered tells OnDestroy whether there is anything to undo.
 */
#include "level/flow/spawn/SetForcedTargetSpawnOption.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"

namespace Corvane::Gameplay::Level {

namespace {
using SpawnAction = Callbacks::Action<SpawnPoint*, Unit::IEntity*>;
using BossAction = Callbacks::Action<>;
using Unit::Controllers::BossController;

void ForceTarget(Unit::IEntity& self, Unit::IEntity& target) {
    if (auto* combatant = self.GetEntityComponent<Unit::Components::CombatantComponent>(Unit::EntityComponentIds::CombatantComponent)) {
        Unit::CombatUtil::SetForcedTarget(*combatant, &target);
    }
}
}  // namespace

SetForcedTargetSpawnOption::SetForcedTargetSpawnOption() : _pairing(false, &ForceTarget) {}

// The pairing is built new instead of copied, so a clone shares no waiting units or death
// callbacks with its source; _registered likewise starts false, as the clone has not run Awake.
SetForcedTargetSpawnOption::SetForcedTargetSpawnOption(const SetForcedTargetSpawnOption& other)
    : Platform::Component(other),
      SpawnPointReference(other.SpawnPointReference),
      BossIsForcedTarget(other.BossIsForcedTarget),
      TargetSpawnPoint(other.TargetSpawnPoint),
      _pairing(false, &ForceTarget) {}

void SetForcedTargetSpawnOption::Awake() {
    if (auto* point = GetGameObject()->GetComponent<SpawnPoint>()) point->ForcedTargetSpawnOption = this;
    if (SpawnPoint* self = SpawnPointReference.Get()) self->OnSpawn.Register(SpawnAction(this, &SetForcedTargetSpawnOption::OnSelfSpawn));
    // The flag takes precedence: when it is set, TargetSpawnPoint is not listened to even if it is
    // filled in.
    if (BossIsForcedTarget) {
        BossController::OnPlayerControlledBossAdded.Register(BossAction(this, &SetForcedTargetSpawnOption::OnBossSpawn));
    } else if (SpawnPoint* target = TargetSpawnPoint.Get()) {
        target->OnSpawn.Register(SpawnAction(this, &SetForcedTargetSpawnOption::OnTargetSpawn));
    }
    _registered = true;
}

void SetForcedTargetSpawnOption::OnSelfSpawn(SpawnPoint*, Unit::IEntity* unit) { _pairing.SelfArrived(unit); }

void SetForcedTargetSpawnOption::OnTargetSpawn(SpawnPoint*, Unit::IEntity* unit) { _pairing.OtherArrived(unit); }

// The event carries no argument, so the boss is read from the controller at that moment;
// OtherArrived ignores a null one.
void SetForcedTargetSpawnOption::OnBossSpawn() { _pairing.OtherArrived(BossController::PlayerControlledBoss()); }

void SetForcedTargetSpawnOption::OnDestroy() {
    if (_registered) {
        if (SpawnPoint* self = SpawnPointReference.Get()) self->OnSpawn.Unregister(SpawnAction(this, &SetForcedTargetSpawnOption::OnSelfSpawn));
        // Both target sources are cleared without asking BossIsForcedTarget, which may have
        // changed since Awake. The boss event does not belong to this component and could
        // otherwise keep a callback into it after its destruction.
        BossController::OnPlayerControlledBossAdded.Unregister(BossAction(this, &SetForcedTargetSpawnOption::OnBossSpawn));
        if (SpawnPoint* target = TargetSpawnPoint.Get()) target->OnSpawn.Unregister(SpawnAction(this, &SetForcedTargetSpawnOption::OnTargetSpawn));
        _registered = false;
    }
    _pairing.Clear();
}

void SetForcedTargetSpawnOption::RemapReferences(const Platform::CloneMap& map) {
    SpawnPointReference = map.Map(SpawnPointReference);
    TargetSpawnPoint = map.Map(TargetSpawnPoint);
}

}  // namespace Corvane::Gameplay::Level
