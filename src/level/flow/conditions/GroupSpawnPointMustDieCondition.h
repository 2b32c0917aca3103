#pragma once

#include "level/flow/conditions/GroupSpawnPointWatcherCondition.h"

namespace Corvane::Gameplay::Level {

// Succeeds when every unit of the group has died.
class GroupSpawnPointMustDieCondition : public SpawnPointSetMustDie<GroupSpawnPointWatcherCondition> {
public:
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "GroupSpawnPointMustDieCondition"; }
    const std::string& FormattedText() override;
};

}  // namespace Corvane::Gameplay::Level
