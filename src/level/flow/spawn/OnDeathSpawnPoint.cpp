/*
 * Ties a spawn to the death of another point's unit. Start takes the first unit already listed on
 * the watched point or, failing that, listens for the next one. Watch ends the listening and
 * registers for the unit's death, which leads through OnAnotherDeath to Spawn. The _listening flag
 * records whether the spawn callback is in place, so adding and removing it stay in step.
 */
#include "level/flow/spawn/OnDeathSpawnPoint.h"

#include "level/flow/spawn/SpawnPointUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Level {

namespace {
using SpawnAction = Callbacks::Action<SpawnPoint*, Unit::IEntity*>;
using DeathAction = Callbacks::Action<Unit::Components::IUnitComponent*>;
}  // namespace

void OnDeathSpawnPoint::Awake() {
    if (auto* point = GetGameObject()->GetComponent<SpawnPoint>()) point->OnDeathSpawnPoint = this;
}

void OnDeathSpawnPoint::Start() {
    SpawnPoint* watchedPoint = UnitToWaitDeathSpawnPoint.Get();
    if (watchedPoint == nullptr) return;
    if (!watchedPoint->SpawnedEntities.empty()) {
        Watch(*watchedPoint->SpawnedEntities.front());
    } else {
        ListenForSpawn();
    }
}

void OnDeathSpawnPoint::ListenForSpawn() {
    SpawnPoint* watchedPoint = UnitToWaitDeathSpawnPoint.Get();
    // Spawn is public and can run again before a unit arrives; without the _listening test the
    // callback would be registered twice.
    if (watchedPoint == nullptr || _listening) return;
    watchedPoint->OnSpawn.Register(SpawnAction(this, &OnDeathSpawnPoint::OnAnotherSpawn));
    _listening = true;
}

void OnDeathSpawnPoint::StopListeningForSpawn() {
    if (!_listening) return;
    if (SpawnPoint* watchedPoint = UnitToWaitDeathSpawnPoint.Get()) {
        watchedPoint->OnSpawn.Unregister(SpawnAction(this, &OnDeathSpawnPoint::OnAnotherSpawn));
    }
    _listening = false;
}

void OnDeathSpawnPoint::OnAnotherSpawn(SpawnPoint*, Unit::IEntity* unit) {
    if (unit != nullptr) Watch(*unit);
}

void OnDeathSpawnPoint::Watch(Unit::IEntity& unit) {
    StopListeningForSpawn();
    _watched = WatchedUnit(&unit);
    if (auto* unitComponent = _watched.UnitComponent()) {
        unitComponent->GetOnDeathCallback().Register(DeathAction(this, &OnDeathSpawnPoint::OnAnotherDeath));
    }
}

void OnDeathSpawnPoint::OnAnotherDeath(Unit::Components::IUnitComponent* unit) {
    if (unit == nullptr) return;
    // Comes off before Spawn, so a unit object reused for a later life does not fire here again.
    unit->GetOnDeathCallback().Unregister(DeathAction(this, &OnDeathSpawnPoint::OnAnotherDeath));
    _watched.Reset();
    Spawn();
}

void OnDeathSpawnPoint::Spawn() {
    if (SpawnPoint* point = ThisSpawnPointReference.Get()) SpawnPointUtil::TrySpawn(*point);
    // With OnlyOnce false the cycle restarts: unit A dies, the point spawns, the next unit B is
    // watched, and B's death spawns again. With OnlyOnce true, B is not picked up.
    if (!OnlyOnce) ListenForSpawn();
}

void OnDeathSpawnPoint::OnDestroy() {
    StopListeningForSpawn();
    if (auto* unitComponent = _watched.UnitComponent()) {
        unitComponent->GetOnDeathCallback().Unregister(DeathAction(this, &OnDeathSpawnPoint::OnAnotherDeath));
    }
    _watched.Reset();
}

void OnDeathSpawnPoint::RemapReferences(const Platform::CloneMap& map) {
    ThisSpawnPointReference = map.Map(ThisSpawnPointReference);
    UnitToWaitDeathSpawnPoint = map.Map(UnitToWaitDeathSpawnPoint);
}

}  // namespace Corvane::Gameplay::Level
