#pragma once

#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/spawn/WatchedUnit.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
}

namespace Corvane::Gameplay::Level {

// Fails when the player's boss's health falls below Percentage (percent of its maximum). The HUD
// expands once when the share first falls to WarningPercentage (a fraction 0..1) or below.
class BossMustKeepHealthAboveCondition : public LevelCondition {
public:
    float Percentage = 0.0f;
    float WarningPercentage = 0.0f;
    float CurrentPercentage = 0.0f;

    bool HasSpawned() const { return static_cast<bool>(_bossUnit); }

    void Register() override;
    void Unregister() override;
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "BossMustKeepHealthAboveCondition"; }
    void ReadFields(LevelConditionFields& fields) override;

private:
    void OnBossSpawn();
    void OnHealthChange(Unit::Components::AliveEntityComponent* alive);
    float ComputeShare();
    static void CheckAfterSpawn(LevelCondition& self);

    WatchedUnit _bossUnit;
    bool _hasGuiExpanded = false;
    bool _listening = false;
    float _percentageCache = 0.0f;
};

}  // namespace Corvane::Gameplay::Level
