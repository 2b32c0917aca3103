#pragma once

#include "level/flow/conditions/SpawnPointWatcherCondition.h"

namespace Corvane::Gameplay::Level {

// Fails at the first death of a watched unit.
class UnitFromSpawnPointMustSurviveCondition : public SpawnPointWatcherCondition {
public:
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "UnitFromSpawnPointMustSurviveCondition"; }

protected:
    void OnWatchedDeath() override { Complete(false); }
};

}  // namespace Corvane::Gameplay::Level
