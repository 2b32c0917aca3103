/*
 * Turns health changes of a watched unit into rate-limited spawns. Start takes the first unit
 * already listed on the watched point or waits for one spawn; both ways lead to Watch, which looks
 * up the unit's components, registers for health and death, and tries a first spawn. Later changes
 * pass through OnHealthSpawn, where _canSpawnEntity decides; Spawn clears that flag and a timer
 * sets it again. Death and OnDestroy both end in StopWatching, after which nothing listens for
 * another unit.
 */
#include "level/flow/spawn/OnHealthChangeSpawnPoint.h"

#include "level/flow/spawn/SpawnPointUtil.h"
#include "platform/engine/CloneMap.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/rules/AnimationUtil.h"

namespace Corvane::Gameplay::Level {

namespace {
using SpawnAction = Callbacks::Action<SpawnPoint*, Unit::IEntity*>;
using HealthAction = Callbacks::Action<Unit::Components::AliveEntityComponent*>;
using DeathAction = Callbacks::Action<Unit::Components::IUnitComponent*>;
}  // namespace

void OnHealthChangeSpawnPoint::Start() {
    SpawnPoint* watchedPoint = SpawnPointReferenceOnHealth.Get();
    if (watchedPoint == nullptr) return;
    if (!watchedPoint->SpawnedEntities.empty()) {
        Watch(*watchedPoint->SpawnedEntities.front());
    } else {
        watchedPoint->OnSpawn.Register(SpawnAction(this, &OnHealthChangeSpawnPoint::OnEntitySpawn));
        _listeningForSpawn = true;
    }
}

void OnHealthChangeSpawnPoint::OnEntitySpawn(SpawnPoint* spawnPoint, Unit::IEntity* unit) {
    // The callback is removed at the first arrival, even when unit is null, so later units of the
    // point are not watched.
    if (spawnPoint != nullptr) spawnPoint->OnSpawn.Unregister(SpawnAction(this, &OnHealthChangeSpawnPoint::OnEntitySpawn));
    _listeningForSpawn = false;
    if (unit != nullptr) Watch(*unit);
}

void OnHealthChangeSpawnPoint::Watch(Unit::IEntity& unit) {
    _entityAnimation = unit.GetEntityComponent<Unit::Components::AnimationComponent>(Unit::EntityComponentIds::AnimationComponent);
    auto* alive = unit.GetEntityComponent<Unit::Components::AliveEntityComponent>(Unit::EntityComponentIds::AliveEntityComponent);
    if (alive == nullptr) return;
    _watched = WatchedUnit(&unit);
    _entityHealth = alive;
    alive->OnHealthChange.Register(HealthAction(this, &OnHealthChangeSpawnPoint::OnHealthSpawn));
    if (auto* unitComponent = _watched.UnitComponent()) {
        unitComponent->GetOnDeathCallback().Register(DeathAction(this, &OnHealthChangeSpawnPoint::OnWatchedDeath));
    }
    if (_canSpawnEntity) Spawn();
}

void OnHealthChangeSpawnPoint::OnHealthSpawn(Unit::Components::AliveEntityComponent* health) {
    if (health == nullptr || health != _entityHealth) return;
    if (_canSpawnEntity) Spawn();
}

void OnHealthChangeSpawnPoint::Spawn() {
    // Cleared before the spawn, so a health change raised while spawning cannot start a second
    // one. With IntervalTime 2, a change at 0 s spawns, one at 1.5 s is dropped, and one at 2.5 s
    // spawns again.
    _canSpawnEntity = false;
    if (SpawnPoint* point = SpawnPointReferenceThis.Get()) SpawnPointUtil::TrySpawn(*point);
    if (_entityAnimation != nullptr && _watched.Get() != nullptr) {
        Unit::AnimationUtil::PlayAnimationWithDefaultTransition(*_entityAnimation, ActivateAnimation, 1.0f);
    }
    _timers.Schedule(IntervalTime, [this] { _canSpawnEntity = true; });
}

void OnHealthChangeSpawnPoint::OnWatchedDeath(Unit::Components::IUnitComponent*) { StopWatching(); }

void OnHealthChangeSpawnPoint::StopWatching() {
    // _entityHealth is a raw pointer, so it is used only while _watched still yields the unit; the
    // pointers are cleared either way.
    if (_watched.Get() != nullptr && _entityHealth != nullptr) {
        _entityHealth->OnHealthChange.Unregister(HealthAction(this, &OnHealthChangeSpawnPoint::OnHealthSpawn));
        if (auto* unitComponent = _watched.UnitComponent()) {
            unitComponent->GetOnDeathCallback().Unregister(DeathAction(this, &OnHealthChangeSpawnPoint::OnWatchedDeath));
        }
    }
    _entityHealth = nullptr;
    _entityAnimation = nullptr;
    _watched.Reset();
}

void OnHealthChangeSpawnPoint::OnDestroy() {
    if (_listeningForSpawn) {
        if (SpawnPoint* watchedPoint = SpawnPointReferenceOnHealth.Get()) {
            watchedPoint->OnSpawn.Unregister(SpawnAction(this, &OnHealthChangeSpawnPoint::OnEntitySpawn));
        }
        _listeningForSpawn = false;
    }
    StopWatching();
    // The pending timer writes _canSpawnEntity through this, so it must not outlive the component.
    _timers.CancelAll();
}

void OnHealthChangeSpawnPoint::RemapReferences(const Platform::CloneMap& map) {
    SpawnPointReferenceThis = map.Map(SpawnPointReferenceThis);
    SpawnPointReferenceOnHealth = map.Map(SpawnPointReferenceOnHealth);
}

}  // namespace Corvane::Gameplay::Level
