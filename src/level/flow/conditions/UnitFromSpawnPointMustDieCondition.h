#pragma once

#include "level/flow/conditions/SpawnPointWatcherCondition.h"

namespace Corvane::Gameplay::Level {

// Succeeds at the first death of a watched unit (or at registration when nothing is left to watch).
class UnitFromSpawnPointMustDieCondition : public SpawnPointWatcherCondition {
public:
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "UnitFromSpawnPointMustDieCondition"; }

protected:
    void AfterRegister() override {
        if (_deadWatchedUnits >= _watchedUnits) Complete(true);
    }
    void OnWatchedDeath() override { Complete(true); }
};

}  // namespace Corvane::Gameplay::Level
