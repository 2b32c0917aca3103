#pragma once

#include "level/flow/conditions/MultipleSpawnPointWatcherCondition.h"

namespace Corvane::Gameplay::Level {

// Succeeds when every unit of the named points has died; its line counts dead units over names.
class MultipleUnitFromSpawnPointMustDieCondition : public SpawnPointSetMustDie<MultipleSpawnPointWatcherCondition> {
public:
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "MultipleUnitFromSpawnPointMustDieCondition"; }
    const std::string& FormattedText() override;
};

}  // namespace Corvane::Gameplay::Level
