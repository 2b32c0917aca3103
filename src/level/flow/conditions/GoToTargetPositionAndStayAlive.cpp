/*
 * Adds a watched unit to the target condition of the base class. Register takes the spawn point's
 * first unit if there is one, or else waits for OnSpawn; the unit's death then calls
 * Complete(false), while the base class still handles success.
 */
#include "level/flow/conditions/GoToTargetPositionAndStayAlive.h"

#include "level/flow/SpawnPoint.h"
#include "level/flow/conditions/ConditionScene.h"

namespace Corvane::Gameplay::Level {

namespace {
using SpawnAction = Callbacks::Action<SpawnPoint*, Unit::IEntity*>;
}

GoToTargetPositionAndStayAlive::GoToTargetPositionAndStayAlive() {
    _unit.Bind(WatchedUnitHandlers::DeathHandler(this, &GoToTargetPositionAndStayAlive::OnUnitDeath));
}

GoToTargetPositionAndStayAlive::GoToTargetPositionAndStayAlive(const GoToTargetPositionAndStayAlive& other)
    : GoToTargetPositionCondition(other), SpawnPointName(other.SpawnPointName) {
    // The watcher is not copied, so the copy binds its own handler; its deaths must reach this
    // object, not the one copied from.
    _unit.Bind(WatchedUnitHandlers::DeathHandler(this, &GoToTargetPositionAndStayAlive::OnUnitDeath));
}

void GoToTargetPositionAndStayAlive::Register() {
    GoToTargetPositionCondition::Register();
    // The base registration can leave the condition ended, and then no unit is watched.
    if (HasEnded()) return;
    SpawnPoint* point = ConditionScene::FindSpawnPoint(SpawnPointName, TypeName());
    _spawnPoint = point;
    if (point == nullptr) return;
    if (point->SpawnedEntities.empty()) {
        point->OnSpawn.Register(SpawnAction(this, &GoToTargetPositionAndStayAlive::OnUnitSpawn));
    } else {
        OnUnitSpawn(point, point->SpawnedEntities.front());
    }
}

void GoToTargetPositionAndStayAlive::OnUnitSpawn(SpawnPoint* spawnPoint, Unit::IEntity* entity) {
    // Only the first spawn counts, so later units of the point are not watched.
    if (spawnPoint != nullptr) spawnPoint->OnSpawn.Unregister(SpawnAction(this, &GoToTargetPositionAndStayAlive::OnUnitSpawn));
    // The base clears _listening on Unregister, which keeps a late spawn from being added.
    if (entity != nullptr && _listening) _unit.Add(*entity);
}

void GoToTargetPositionAndStayAlive::OnUnitDeath(Unit::Components::IUnitComponent* unit) {
    if (!_unit.Contains(unit)) return;
    Complete(false);
}

void GoToTargetPositionAndStayAlive::Complete(bool succeed) {
    if (HasEnded()) return;
    // No unit spawned yet: there is no handler to take off.
    _unit.Clear();
    GoToTargetPositionCondition::Complete(succeed);
}

void GoToTargetPositionAndStayAlive::Unregister() {
    GoToTargetPositionCondition::Unregister();
    // A point that never spawned still holds the handler, so it has to be removed here.
    if (SpawnPoint* point = _spawnPoint.Get()) point->OnSpawn.Unregister(SpawnAction(this, &GoToTargetPositionAndStayAlive::OnUnitSpawn));
    _spawnPoint = Platform::ObjectRef<SpawnPoint>();
    _unit.Clear();
}

}  // namespace Corvane::Gameplay::Level
