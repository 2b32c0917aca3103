/*
 * Fires a single spawn once a watched unit's health is low enough. Start converts the threshold
 * and finds the unit, at once or through OnEntitySpawn; Watch registers for health and death and
 * makes the first check itself by calling OnHealthSpawn. Reaching the threshold, the unit's death
 * and OnDestroy all go through StopWatching, which removes both callbacks and clears the pointers.
 * A unit that dies without having triggered ends the watch with no spawn.
 */
#include "level/flow/spawn/OnHealthSpawnPoint.h"

#include "level/flow/spawn/SpawnPointUtil.h"
#include "platform/engine/CloneMap.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"

namespace Corvane::Gameplay::Level {

namespace {
using SpawnAction = Callbacks::Action<SpawnPoint*, Unit::IEntity*>;
using HealthAction = Callbacks::Action<Unit::Components::AliveEntityComponent*>;
using DeathAction = Callbacks::Action<Unit::Components::IUnitComponent*>;
}  // namespace

void OnHealthSpawnPoint::Start() {
    // Turns percent into a fraction in place: 25 becomes 0.25. A second run would give 0.0025, so
    // this must happen once, and before Watch, whose immediate check already uses the fraction.
    HealthToSpawn /= 100.0f;
    SpawnPoint* heroes = HeroSpawnPointReference.Get();
    if (heroes == nullptr) return;
    if (!heroes->SpawnedEntities.empty()) {
        Watch(*heroes->SpawnedEntities.front());
    } else {
        heroes->OnSpawn.Register(SpawnAction(this, &OnHealthSpawnPoint::OnEntitySpawn));
        _listeningForSpawn = true;
    }
}

void OnHealthSpawnPoint::OnEntitySpawn(SpawnPoint* spawnPoint, Unit::IEntity* unit) {
    if (spawnPoint != nullptr) spawnPoint->OnSpawn.Unregister(SpawnAction(this, &OnHealthSpawnPoint::OnEntitySpawn));
    _listeningForSpawn = false;
    if (unit != nullptr) Watch(*unit);
}

void OnHealthSpawnPoint::Watch(Unit::IEntity& unit) {
    auto* alive = unit.GetEntityComponent<Unit::Components::AliveEntityComponent>(Unit::EntityComponentIds::AliveEntityComponent);
    if (alive == nullptr) return;  // a unit without health never fires
    _watched = WatchedUnit(&unit);
    _entityHealth = alive;
    alive->OnHealthChange.Register(HealthAction(this, &OnHealthSpawnPoint::OnHealthSpawn));
    if (auto* unitComponent = _watched.UnitComponent()) {
        unitComponent->GetOnDeathCallback().Register(DeathAction(this, &OnHealthSpawnPoint::OnWatchedDeath));
    }
    // Runs after the registrations, because a hit calls StopWatching, which must find them in
    // place to remove them.
    OnHealthSpawn(alive);
}

void OnHealthSpawnPoint::OnHealthSpawn(Unit::Components::AliveEntityComponent* health) {
    if (health == nullptr || health != _entityHealth) return;
    // Exactly at the limit counts as low: with a DefaultValue of 200 and a fraction of 0.25, 50
    // spawns and 51 does not.
    if (health->Health.CurrentValue > health->Health.DefaultValue * HealthToSpawn) return;
    // Stopping first keeps this to one spawn: a health change raised while spawning finds
    // _entityHealth null and returns above.
    StopWatching();
    if (SpawnPoint* point = SpawnPointReference.Get()) SpawnPointUtil::TrySpawn(*point);
}

void OnHealthSpawnPoint::OnWatchedDeath(Unit::Components::IUnitComponent*) { StopWatching(); }

void OnHealthSpawnPoint::StopWatching() {
    if (_watched.Get() != nullptr && _entityHealth != nullptr) {
        _entityHealth->OnHealthChange.Unregister(HealthAction(this, &OnHealthSpawnPoint::OnHealthSpawn));
        if (auto* unitComponent = _watched.UnitComponent()) {
            unitComponent->GetOnDeathCallback().Unregister(DeathAction(this, &OnHealthSpawnPoint::OnWatchedDeath));
        }
    }
    _entityHealth = nullptr;
    _watched.Reset();
}

void OnHealthSpawnPoint::OnDestroy() {
    if (_listeningForSpawn) {
        if (SpawnPoint* heroes = HeroSpawnPointReference.Get()) heroes->OnSpawn.Unregister(SpawnAction(this, &OnHealthSpawnPoint::OnEntitySpawn));
        _listeningForSpawn = false;
    }
    StopWatching();
}

void OnHealthSpawnPoint::RemapReferences(const Platform::CloneMap& map) {
    SpawnPointReference = map.Map(SpawnPointReference);
    HeroSpawnPointReference = map.Map(HeroSpawnPointReference);
}

}  // namespace Corvane::Gameplay::Level
