#include "level/flow/spawn/SetForcedTargetSpawnOption.h"

#include "platform/engine/CloneMap.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"

namespace Corvane::Gameplay::Level {

namespace {
using SpawnAction = Callbacks::Action<SpawnPoint*, Unit::IEntity*>;
using DeathAction = Callbacks::Action<Unit::Components::IUnitComponent*>;
using BossAction = Callbacks::Action<>;
using Unit::Controllers::BossController;
}  // namespace

void SetForcedTargetSpawnOption::Awake() {
    if (SpawnPoint* self = SpawnPointReference.Get()) self->OnSpawn.Register(SpawnAction(this, &SetForcedTargetSpawnOption::OnSelfSpawn));
    if (BossIsForcedTarget) {
        BossController::OnPlayerControlledBossAdded.Register(BossAction(this, &SetForcedTargetSpawnOption::OnBossSpawn));
    } else if (SpawnPoint* target = TargetSpawnPoint.Get()) {
        target->OnSpawn.Register(SpawnAction(this, &SetForcedTargetSpawnOption::OnTargetSpawn));
    }
    _registered = true;
}

bool SetForcedTargetSpawnOption::Lives(const WatchedUnit& unit) {
    Unit::IEntity* entity = unit.Get();
    return entity != nullptr && !Unit::AliveUtil::IsDead(*entity);
}

void SetForcedTargetSpawnOption::OnSelfSpawn(SpawnPoint*, Unit::IEntity* unit) {
    if (unit == nullptr) return;
    UnregisterDeaths();
    _selfSpawnedEntity = WatchedUnit(unit);
    if (!Lives(_targetSpawnedEntity)) _targetSpawnedEntity.Reset();
    if (_targetSpawnedEntity) {
        Pair();
        return;
    }
    if (auto* unitComponent = _selfSpawnedEntity.UnitComponent()) {
        unitComponent->GetOnDeathCallback().Register(DeathAction(this, &SetForcedTargetSpawnOption::SelfSpawnDeath));
        _selfDeathRegistered = true;
    }
}

void SetForcedTargetSpawnOption::OnTargetSpawn(SpawnPoint*, Unit::IEntity* unit) {
    if (unit == nullptr) return;
    UnregisterDeaths();
    _targetSpawnedEntity = WatchedUnit(unit);
    TargetKnown();
}

void SetForcedTargetSpawnOption::OnBossSpawn() {
    Unit::IEntity* boss = BossController::PlayerControlledBoss();
    if (boss == nullptr) return;
    UnregisterDeaths();
    _targetSpawnedEntity = WatchedUnit(boss);
    TargetKnown();
}

void SetForcedTargetSpawnOption::TargetKnown() {
    if (!Lives(_selfSpawnedEntity)) _selfSpawnedEntity.Reset();
    if (_selfSpawnedEntity) {
        Pair();
        return;
    }
    if (auto* unitComponent = _targetSpawnedEntity.UnitComponent()) {
        unitComponent->GetOnDeathCallback().Register(DeathAction(this, &SetForcedTargetSpawnOption::TargetSpawnDeath));
        _targetDeathRegistered = true;
    }
}

void SetForcedTargetSpawnOption::Pair() {
    Unit::IEntity* self = _selfSpawnedEntity.Get();
    Unit::IEntity* target = _targetSpawnedEntity.Get();
    if (self != nullptr && target != nullptr) {
        if (auto* combatant = self->GetEntityComponent<Unit::Components::CombatantComponent>(Unit::EntityComponentIds::CombatantComponent)) {
            Unit::CombatUtil::SetForcedTarget(*combatant, target);
        }
    }
    UnregisterDeaths();
    _selfSpawnedEntity.Reset();
    _targetSpawnedEntity.Reset();
}

void SetForcedTargetSpawnOption::SelfSpawnDeath(Unit::Components::IUnitComponent*) {
    UnregisterDeaths();
    _selfSpawnedEntity.Reset();
}

void SetForcedTargetSpawnOption::TargetSpawnDeath(Unit::Components::IUnitComponent*) {
    UnregisterDeaths();
    _targetSpawnedEntity.Reset();
}

void SetForcedTargetSpawnOption::UnregisterDeaths() {
    if (_selfDeathRegistered) {
        if (auto* unitComponent = _selfSpawnedEntity.UnitComponent()) {
            unitComponent->GetOnDeathCallback().Unregister(DeathAction(this, &SetForcedTargetSpawnOption::SelfSpawnDeath));
        }
        _selfDeathRegistered = false;
    }
    if (_targetDeathRegistered) {
        if (auto* unitComponent = _targetSpawnedEntity.UnitComponent()) {
            unitComponent->GetOnDeathCallback().Unregister(DeathAction(this, &SetForcedTargetSpawnOption::TargetSpawnDeath));
        }
        _targetDeathRegistered = false;
    }
}

void SetForcedTargetSpawnOption::OnDestroy() {
    if (_registered) {
        if (SpawnPoint* self = SpawnPointReference.Get()) self->OnSpawn.Unregister(SpawnAction(this, &SetForcedTargetSpawnOption::OnSelfSpawn));
        BossController::OnPlayerControlledBossAdded.Unregister(BossAction(this, &SetForcedTargetSpawnOption::OnBossSpawn));
        if (SpawnPoint* target = TargetSpawnPoint.Get()) target->OnSpawn.Unregister(SpawnAction(this, &SetForcedTargetSpawnOption::OnTargetSpawn));
        _registered = false;
    }
    UnregisterDeaths();
    _selfSpawnedEntity.Reset();
    _targetSpawnedEntity.Reset();
}

void SetForcedTargetSpawnOption::RemapReferences(const Platform::CloneMap& map) {
    SpawnPointReference = map.Map(SpawnPointReference);
    TargetSpawnPoint = map.Map(TargetSpawnPoint);
}

}  // namespace Corvane::Gameplay::Level
