#pragma once

#include <string>

#include "level/flow/conditions/SpawnPointSetWatcherCondition.h"

namespace Corvane::Gameplay::Level {

// Watches every spawn point on the object named GroupSpawnPointName and its active descendants.
class GroupSpawnPointWatcherCondition : public SpawnPointSetWatcherCondition {
public:
    std::string GroupSpawnPointName;

    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "GroupSpawnPointWatcherCondition"; }
    void ReadFields(LevelConditionFields& fields) override { fields.String("GroupSpawnPointName", GroupSpawnPointName); }

protected:
    std::vector<SpawnPoint*> CollectSpawnPoints() override;
};

}  // namespace Corvane::Gameplay::Level
