/*
 * Adds escorted units to the area condition: one unit per named spawn point is watched for death
 * from its spawn until it arrives, dies or the condition ends. Register takes units already
 * present and waits for the others through OnSpawn. Arrivals are counted by the base class and
 * deaths here, and either count can end the condition. A unit is taken out of _units before it is
 * killed on purpose, which keeps such a death out of the count.
 */
#include "level/flow/conditions/MultipleGoToTargetPositionAndStayAlive.h"

#include "level/flow/SpawnPoint.h"
#include "level/flow/conditions/ConditionScene.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntity.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Level {

namespace {
using SpawnAction = Callbacks::Action<SpawnPoint*, Unit::IEntity*>;
}

MultipleGoToTargetPositionAndStayAlive::MultipleGoToTargetPositionAndStayAlive() {
    _units.Bind(WatchedUnitHandlers::DeathHandler(this, &MultipleGoToTargetPositionAndStayAlive::OnDeath));
}

MultipleGoToTargetPositionAndStayAlive::MultipleGoToTargetPositionAndStayAlive(const MultipleGoToTargetPositionAndStayAlive& other)
    : MultipleGoToTargetPositionCondition(other), SpawnPointNames(other.SpawnPointNames) {
    // The death handler points at its owner, so a copy binds its own instead of taking over the
    // one of the template. The run state is not copied either and starts empty.
    _units.Bind(WatchedUnitHandlers::DeathHandler(this, &MultipleGoToTargetPositionAndStayAlive::OnDeath));
}

void MultipleGoToTargetPositionAndStayAlive::Register() {
    MultipleGoToTargetPositionCondition::Register();
    if (HasEnded()) return;
    _unitsThatDied = 0;
    _spawnPoints.clear();
    for (const auto& name : SpawnPointNames) {
        SpawnPoint* point = ConditionScene::FindSpawnPoint(name, TypeName());
        if (point == nullptr) continue;
        _spawnPoints.emplace_back(point);
        // One unit is taken per point: the first one already there, or else the next to spawn.
        if (point->SpawnedEntities.empty()) {
            point->OnSpawn.Register(SpawnAction(this, &MultipleGoToTargetPositionAndStayAlive::OnUnitSpawn));
        } else {
            OnUnitSpawn(point, point->SpawnedEntities.front());
        }
    }
}

void MultipleGoToTargetPositionAndStayAlive::OnUnitSpawn(SpawnPoint* spawnPoint, Unit::IEntity* entity) {
    // Unregistering on the first spawn keeps later units of the same point out of the escort.
    if (spawnPoint != nullptr) spawnPoint->OnSpawn.Unregister(SpawnAction(this, &MultipleGoToTargetPositionAndStayAlive::OnUnitSpawn));
    if (entity != nullptr && _listening) _units.Add(*entity);
}

void MultipleGoToTargetPositionAndStayAlive::OnDeath(Unit::Components::IUnitComponent* unit) {
    if (!_units.Remove(unit)) return;
    _unitsThatDied += 1;
    // With 5 names and 3 units needed, 2 deaths are allowed: the second gives 2 < 2 and play goes
    // on, the third gives 2 < 3 and the condition fails.
    if (static_cast<int>(SpawnPointNames.size()) - NumberOfUnitsToReachPosition < _unitsThatDied) Complete(false);
}

// The base method returns nothing, so its guard is repeated here; otherwise entering some other
// area would remove an escorted unit. If this arrival is the last one needed, the base call runs
// Complete, which despawns the unit and empties _units, so the Remove below finds nothing.
void MultipleGoToTargetPositionAndStayAlive::OnAreaEnter(SpawnPointTrigger* trigger, Unit::IEntity* entity) {
    if (trigger == nullptr || trigger != Placeholder() || HasEnded()) return;
    MultipleGoToTargetPositionCondition::OnAreaEnter(trigger, entity);
    // Only an escorted unit leaves the level here: the boss or another unit walking in stays.
    if (entity != nullptr) {
        Unit::Components::IUnitComponent* unit = Unit::EntityUtil::GetUnit(*entity);
        if (_units.Remove(unit)) Despawn(*entity);
    }
}

// Sets health below zero; an entity without attributes is left as it is.
void MultipleGoToTargetPositionAndStayAlive::Kill(Unit::IEntity& entity) {
    if (auto* attributes = Unit::EntityUtil::GetAttribute(entity)) {
        Unit::AttributeUtil::SetAttributeCurrentValue(*attributes, Unit::AttributeType::Health, -1.0f);
    }
}

// The move comes before the kill, so the unit dies far from the target area and not in front of
// the player.
void MultipleGoToTargetPositionAndStayAlive::Despawn(Unit::IEntity& entity) {
    if (auto* component = dynamic_cast<Platform::Component*>(&entity)) {
        component->GetTransform()->SetPosition(Platform::Vector3{AwayCoordinate, 0.0f, AwayCoordinate});
    }
    Kill(entity);
}

void MultipleGoToTargetPositionAndStayAlive::Complete(bool succeed) {
    if (HasEnded()) return;
    Platform::Debug::Log("Complete called in MultipleGoToTargetPositionAndStayAlive");
    // Each escorted unit loses the handler first, so the deaths caused here are not counted.
    std::vector<Unit::IEntity*> living;
    for (std::size_t i = 0; i < _units.Count(); ++i) {
        if (Unit::IEntity* entity = _units.EntityAt(i)) living.push_back(entity);
    }
    // The entities were copied out first because this empties the list. From here on OnDeath
    // returns at its Remove check, so a kill below cannot call Complete(false) while HasEnded is
    // still false.
    _units.Clear();
    for (Unit::IEntity* entity : living) {
        auto* status = Unit::EntityUtil::GetStatus(*entity);
        if (status != nullptr && Unit::StatusUtil::HasStatus(*status, Unit::EntityStatus::Dead)) continue;
        // On success the survivors vanish from the area; on failure they die where they stand.
        if (succeed) {
            Despawn(*entity);
        } else {
            Kill(*entity);
        }
    }
    MultipleGoToTargetPositionCondition::Complete(succeed);
}

void MultipleGoToTargetPositionAndStayAlive::Unregister() {
    if (_listening) Platform::Debug::Log("Unregister called in MultipleGoToTargetPositionAndStayAlive");
    // The base call clears _listening, so the log line above has to read it first, and a spawn
    // arriving from here on is no longer added.
    MultipleGoToTargetPositionCondition::Unregister();
    for (const auto& ref : _spawnPoints) {
        if (SpawnPoint* point = ref.Get()) point->OnSpawn.Unregister(SpawnAction(this, &MultipleGoToTargetPositionAndStayAlive::OnUnitSpawn));
    }
    _spawnPoints.clear();
    _units.Clear();
}

}  // namespace Corvane::Gameplay::Level
