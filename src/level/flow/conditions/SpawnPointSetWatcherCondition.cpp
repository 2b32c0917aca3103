/*
 * Keeps two counts, units expected and units dead, over the points the subclass collects. Spawns
 * and deaths arrive as events and change the counts, and the virtual hooks let a subclass judge
 * them.
 */
#include "level/flow/conditions/SpawnPointSetWatcherCondition.h"

#include "level/flow/SpawnPoint.h"

namespace Corvane::Gameplay::Level {

namespace {
using SpawnAction = Callbacks::Action<SpawnPoint*, Unit::IEntity*>;
}

SpawnPointSetWatcherCondition::SpawnPointSetWatcherCondition() { Bind(); }

SpawnPointSetWatcherCondition::SpawnPointSetWatcherCondition(const SpawnPointSetWatcherCondition& other) : LevelCondition(other) { Bind(); }

void SpawnPointSetWatcherCondition::Bind() {
    _units.Bind(WatchedUnitHandlers::DeathHandler(this, &SpawnPointSetWatcherCondition::OnDeath));
}

void SpawnPointSetWatcherCondition::Register() {
    _listening = true;
    _spawnPoint.clear();
    for (SpawnPoint* point : CollectSpawnPoints()) {
        if (point == nullptr) continue;
        const bool conditional = point->BaseConfig.IsConditional;
        // An ordinary point is counted before it spawns, so its coming unit is already expected:
        // two ordinary points give 2, and a unit from a conditional one makes it 3.
        if (!conditional) _watchedUnits += 1;
        point->OnSpawn.Register(SpawnAction(this, &SpawnPointSetWatcherCondition::OnUnitSpawn));
        _spawnPoint.push_back(Watched{Platform::ObjectRef<SpawnPoint>(point), conditional});
        // A copy, so the loop does not depend on the point's list staying unchanged.
        const auto living = point->SpawnedEntities;
        for (Unit::IEntity* unit : living) OnUnitSpawn(point, unit);
    }
    LevelCondition::Register();
    // The hook compares the counts, so it runs after all points are in.
    if (!HasEnded()) AfterRegister();
}

void SpawnPointSetWatcherCondition::OnUnitSpawn(SpawnPoint* spawnPoint, Unit::IEntity* entity) {
    if (entity == nullptr || !_listening || !_units.Add(*entity)) return;
    if (spawnPoint != nullptr && spawnPoint->BaseConfig.IsConditional) _watchedUnits += 1;
    this->CallOnStateChange(false);
}

void SpawnPointSetWatcherCondition::OnDeath(Unit::Components::IUnitComponent* unit) {
    if (!_units.Remove(unit)) return;
    _deadWatchedUnits += 1;
    OnWatchedDeath();
}

void SpawnPointSetWatcherCondition::Unregister() {
    // The counts are zeroed here and not in Register, so a new registration relies on this having
    // run.
    if (_listening) {
        _listening = false;
        for (const auto& watched : _spawnPoint) {
            if (SpawnPoint* point = watched.Point.Get()) point->OnSpawn.Unregister(SpawnAction(this, &SpawnPointSetWatcherCondition::OnUnitSpawn));
        }
        _units.Clear();
        _watchedUnits = 0;
        _deadWatchedUnits = 0;
        _spawnPoint.clear();
    }
    LevelCondition::Unregister();
}

}  // namespace Corvane::Gameplay::Level
