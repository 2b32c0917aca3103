/*
 * Supplies the spawn points of the set watcher from a list of authored names; counting and
 * listening stay in the base class.
 */
#pragma once

#include <string>
#include <vector>

#include "level/flow/conditions/SpawnPointSetWatcherCondition.h"

namespace Corvane::Gameplay::Level {

// Watches the spawn points named in SpawnPointNames.
class MultipleSpawnPointWatcherCondition : public SpawnPointSetWatcherCondition {
public:
    std::vector<std::string> SpawnPointNames;

    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "MultipleSpawnPointWatcherCondition"; }
    void ReadFields(LevelConditionFields& fields) override { fields.StringList("SpawnPointNames", SpawnPointNames); }

protected:
    // Called on each registration, so the names are resolved against the scene as it is then.
    std::vector<SpawnPoint*> CollectSpawnPoints() override;
};

}  // namespace Corvane::Gameplay::Level
