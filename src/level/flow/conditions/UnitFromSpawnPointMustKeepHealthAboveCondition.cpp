/*
 * Recomputes a unit's health share when it spawns and whenever its health changes, and updates the
 * interface from it. Only a health change can fail the condition here; a spawn just reports.
 */
#include "level/flow/conditions/UnitFromSpawnPointMustKeepHealthAboveCondition.h"

#include "level/flow/conditions/ConditionScene.h"
#include "units/core/entities/AliveEntityComponent.h"

namespace Corvane::Gameplay::Level {

void UnitFromSpawnPointMustKeepHealthAboveCondition::ReadFields(LevelConditionFields& fields) {
    SpawnPointWatcherCondition::ReadFields(fields);
    fields.Float("Percentage", Percentage);
    fields.Float("WarningPercentage", WarningPercentage);
    fields.Float("CurrentPercentage", CurrentPercentage);
}

void UnitFromSpawnPointMustKeepHealthAboveCondition::ComputeShare(Unit::IEntity& entity) {
    CurrentPercentage = ConditionScene::HealthShare(entity);
    // The share is a fraction and the field a percentage: a WarningPercentage of 30 is met by a
    // share of 0.25. Rising above it rearms the expansion.
    if (CurrentPercentage <= WarningPercentage * 0.01f) {
        CallOnStateChange(!_hasGuiExpanded);
        _hasGuiExpanded = true;
    } else {
        _hasGuiExpanded = false;
    }
}

void UnitFromSpawnPointMustKeepHealthAboveCondition::OnUnitSpawn(SpawnPoint* spawnPoint, Unit::IEntity* entity) {
    const auto before = AliveWatchedUnits.size();
    SpawnPointWatcherCondition::OnUnitSpawn(spawnPoint, entity);
    // An unchanged list size means the base step turned the unit away, for instance as a
    // duplicate.
    if (AliveWatchedUnits.size() == before || entity == nullptr) return;
    ComputeShare(*entity);
    CallOnStateChange(false);
}

void UnitFromSpawnPointMustKeepHealthAboveCondition::OnNpcHealthChange(Unit::Components::AliveEntityComponent* alive) {
    if (alive == nullptr || alive->Entity() == nullptr || HasEnded()) return;
    ComputeShare(*alive->Entity());
    if (CurrentPercentage < Percentage / 100.0f) Complete(false);
}

}  // namespace Corvane::Gameplay::Level
