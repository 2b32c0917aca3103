#pragma once

#include "level/flow/conditions/SpawnPointWatcherCondition.h"

namespace Corvane::Gameplay::Level {

// Fails when a watched unit's health share falls below Percentage (percent); the HUD expands once
// when a share first falls to WarningPercentage (percent) or below. CurrentPercentage holds the share
// of the unit whose health changed last.
class UnitFromSpawnPointMustKeepHealthAboveCondition : public SpawnPointWatcherCondition {
public:
    float Percentage = 0.0f;
    float WarningPercentage = 0.0f;
    float CurrentPercentage = 0.0f;

    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "UnitFromSpawnPointMustKeepHealthAboveCondition"; }
    void ReadFields(LevelConditionFields& fields) override;

    void OnUnitSpawn(SpawnPoint* spawnPoint, Unit::IEntity* entity) override;
    void OnNpcHealthChange(Unit::Components::AliveEntityComponent* alive) override;

protected:
    void AfterRegister() override {
        if (_deadWatchedUnits >= _watchedUnits) Complete(false);
    }

private:
    void ComputeShare(Unit::IEntity& entity);
    bool _hasGuiExpanded = false;
};

}  // namespace Corvane::Gameplay::Level
