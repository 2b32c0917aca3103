#include "level/flow/conditions/SpawnPointWatcherCondition.h"

#include <algorithm>

#include "level/flow/SpawnPoint.h"
#include "level/flow/conditions/ConditionScene.h"

namespace Corvane::Gameplay::Level {

namespace {
using SpawnAction = Callbacks::Action<SpawnPoint*, Unit::IEntity*>;
}

SpawnPointWatcherCondition::SpawnPointWatcherCondition() {
    Bind();
    AliveWatchedUnits.reserve(4);
}

SpawnPointWatcherCondition::SpawnPointWatcherCondition(const SpawnPointWatcherCondition& other)
    : LevelCondition(other), SpawnPointName(other.SpawnPointName) {
    Bind();
    // A copy is made as the level is set up (a child's ahead of its spawn): its list has the room of
    // its watched units then.
    AliveWatchedUnits.reserve(WatchedUnitHandlers::RoomForTheLevel());
}

void SpawnPointWatcherCondition::Bind() {
    _units.Bind(WatchedUnitHandlers::DeathHandler(this, &SpawnPointWatcherCondition::OnNpcDeath),
                WatchedUnitHandlers::HealthHandler(this, &SpawnPointWatcherCondition::OnNpcHealthChange));
}

bool SpawnPointWatcherCondition::IsConditional() const {
    SpawnPoint* point = _spawnPoint.Get();
    return point != nullptr && point->BaseConfig.IsConditional;
}

void SpawnPointWatcherCondition::Register() {
    LevelCondition::Register();
    if (HasEnded()) return;
    AliveWatchedUnits.clear();
    SpawnPoint* point = ConditionScene::FindSpawnPoint(SpawnPointName, TypeName());
    _spawnPoint = point;
    _listening = true;
    if (point != nullptr) {
        if (!point->BaseConfig.IsConditional) _watchedUnits += 1;
        point->OnSpawn.Register(SpawnAction(this, &SpawnPointWatcherCondition::OnUnitSpawn));
        const auto living = point->SpawnedEntities;
        for (Unit::IEntity* unit : living) {
            if (HasEnded()) return;
            OnUnitSpawn(point, unit);
        }
    }
    // The counts are read after the base step, so a condition decided here ends in play.
    if (!HasEnded()) AfterRegister();
}

void SpawnPointWatcherCondition::OnUnitSpawn(SpawnPoint*, Unit::IEntity* entity) {
    if (entity == nullptr || !_listening) return;
    if (!_units.Add(*entity)) return;
    if (IsConditional()) _watchedUnits += 1;
    AliveWatchedUnits.push_back(entity);
}

void SpawnPointWatcherCondition::OnNpcHealthChange(Unit::Components::AliveEntityComponent*) {}

void SpawnPointWatcherCondition::OnNpcDeath(Unit::Components::IUnitComponent* unit) {
    if (!_units.Remove(unit)) return;
    _deadWatchedUnits += 1;
    Unit::IEntity* entity = unit->Entity();
    auto it = std::find(AliveWatchedUnits.begin(), AliveWatchedUnits.end(), entity);
    if (it != AliveWatchedUnits.end()) AliveWatchedUnits.erase(it);
    OnWatchedDeath();
}

void SpawnPointWatcherCondition::Unregister() {
    LevelCondition::Unregister();
    if (!_listening) return;
    _listening = false;
    if (SpawnPoint* point = _spawnPoint.Get()) point->OnSpawn.Unregister(SpawnAction(this, &SpawnPointWatcherCondition::OnUnitSpawn));
    // Every watched unit loses both handlers: a unit that lives on, or comes back from its pool,
    // never reaches an ended condition.
    _units.Clear();
    _watchedUnits = 0;
    _deadWatchedUnits = 0;
    AliveWatchedUnits.clear();
}

}  // namespace Corvane::Gameplay::Level
