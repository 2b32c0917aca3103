/*
 * Counts deaths in two separate groups, units of ordinary spawn points and units of conditional
 * ones, and succeeds once both groups are met. Register takes stock of the level's points and
 * hooks spawns; each spawned unit goes into the watcher of its group, whose death handler raises
 * the matching count and tests again. The ordinary target is fixed at registration, while the
 * conditional one grows with each unit watched.
 */
#include "level/flow/conditions/KillAllHeroesAllSpawnPointsCondition.h"

#include "level/flow/SpawnPoint.h"
#include "level/flow/conditions/ConditionScene.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Gameplay::Level {

namespace {
using SpawnAction = Callbacks::Action<SpawnPoint*, Unit::IEntity*>;
}

KillAllHeroesAllSpawnPointsCondition::KillAllHeroesAllSpawnPointsCondition() { BindHandlers(); }

KillAllHeroesAllSpawnPointsCondition::KillAllHeroesAllSpawnPointsCondition(const KillAllHeroesAllSpawnPointsCondition& other)
    : LevelCondition(other) {
    // The watchers are not copied from the other condition, so the copy must bind its own, with
    // handlers that point at itself.
    BindHandlers();
}

void KillAllHeroesAllSpawnPointsCondition::BindHandlers() {
    _units.Bind(WatchedUnitHandlers::DeathHandler(this, &KillAllHeroesAllSpawnPointsCondition::OnUnitDeath));
    _conditionalUnits.Bind(WatchedUnitHandlers::DeathHandler(this, &KillAllHeroesAllSpawnPointsCondition::OnConditionalUnitDeath));
}

void KillAllHeroesAllSpawnPointsCondition::Register() {
    _spawnPoints = ConditionScene::LevelSpawnPoints();
    _totalUnitsToSpawn = 0;
    _killedUnits = 0;
    _conditionalUnitsKilled = 0;
    _conditionalUnitsSpawned = 0;
    _listening = true;
    for (const auto& ref : _spawnPoints) {
        SpawnPoint* point = ref.Get();
        if (point == nullptr) continue;
        // Skipped points add nothing to either group and get no handler, so their units can
        // neither delay nor cause success.
        if (point->BaseConfig.SpawnPlayerAlly || point->BaseConfig.SpawnerType == Unit::EntityControllerType::BallController) continue;
        if (point->BaseConfig.IsConditional) {
            _conditionalUnitsKilled += point->EntitiesKilled;
            point->OnSpawn.Register(SpawnAction(this, &KillAllHeroesAllSpawnPointsCondition::OnConditionalUnitSpawn));
            // Iterates over a copy, so the loop does not depend on the point's own list staying
            // unchanged while units are added.
            const auto living = point->SpawnedEntities;
            for (Unit::IEntity* unit : living) OnConditionalUnitSpawn(point, unit);
        } else {
            _totalUnitsToSpawn += 1;
            if (point->EntitiesKilled >= 1) {
                _killedUnits += point->EntitiesKilled;
            } else if (!point->SpawnedEntities.empty()) {
                // One living unit is enough here, because the point added just one to the total.
                OnUnitSpawn(point, point->SpawnedEntities.front());
            } else {
                point->OnSpawn.Register(SpawnAction(this, &KillAllHeroesAllSpawnPointsCondition::OnUnitSpawn));
            }
        }
    }
    LevelCondition::Register();
    // Covers a level whose points leave nothing to kill: with all counts at 0 both tests hold and
    // it succeeds at once.
    if (!HasEnded()) ValidateCompletion();
}

void KillAllHeroesAllSpawnPointsCondition::OnUnitSpawn(SpawnPoint*, Unit::IEntity* unit) {
    if (unit != nullptr) _units.Add(*unit);
}

void KillAllHeroesAllSpawnPointsCondition::OnConditionalUnitSpawn(SpawnPoint*, Unit::IEntity* unit) {
    if (unit == nullptr) return;
    // Only a unit the watcher accepts raises the target, so a refused one cannot demand an extra
    // death.
    if (_conditionalUnits.Add(*unit)) _conditionalUnitsSpawned += 1;
}

void KillAllHeroesAllSpawnPointsCondition::OnUnitDeath(Unit::Components::IUnitComponent* unitComponent) {
    if (!_units.Remove(unitComponent)) return;
    _killedUnits += 1;
    ValidateCompletion();
}

void KillAllHeroesAllSpawnPointsCondition::OnConditionalUnitDeath(Unit::Components::IUnitComponent* unitComponent) {
    if (!_conditionalUnits.Remove(unitComponent)) return;
    _conditionalUnitsKilled += 1;
    ValidateCompletion();
}

void KillAllHeroesAllSpawnPointsCondition::ValidateCompletion() {
    // Both groups must be met: with 2 ordinary points and 3 conditional units watched, 2 and 2
    // deaths are not enough, 2 and 3 are. Calling this again after success is harmless, as
    // Complete acts once.
    if (_killedUnits >= _totalUnitsToSpawn && _conditionalUnitsKilled >= _conditionalUnitsSpawned) Complete(true);
}

void KillAllHeroesAllSpawnPointsCondition::Unregister() {
    if (_listening) {
        _listening = false;
        for (const auto& ref : _spawnPoints) {
            SpawnPoint* point = ref.Get();
            if (point == nullptr) continue;
            point->OnSpawn.Unregister(SpawnAction(this, &KillAllHeroesAllSpawnPointsCondition::OnUnitSpawn));
            point->OnSpawn.Unregister(SpawnAction(this, &KillAllHeroesAllSpawnPointsCondition::OnConditionalUnitSpawn));
        }
        // Every unit that holds one of the death handlers loses it, not only each point's first.
        _units.Clear();
        _conditionalUnits.Clear();
    }
    LevelCondition::Unregister();
}

}  // namespace Corvane::Gameplay::Level
