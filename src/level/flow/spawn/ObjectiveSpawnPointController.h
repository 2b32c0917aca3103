#pragma once

#include <vector>

#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {

class ObjectiveSpawnPoint;

// The registry of the objective spawn point kind, from the level scene's Setup to its Release. The
// level condition manager reports each condition that starts and each that completes by its objective
// id (OnLevelConditionAdded, OnLevelConditionCompleted); matching entries schedule their spawn, and
// those with OnlyOnce leave the list. A destroyed entry is dropped.
class ObjectiveSpawnPointController {
public:
    static void Setup();
    static void Release();
    static bool IsSetup() { return _setUp; }
    static void AddSpawnPoint(ObjectiveSpawnPoint& spawnPoint);
    static std::size_t Count() { return _spawnPoints.size(); }

    static void OnLevelConditionAdded(int objectiveId);
    static void OnLevelConditionCompleted(int objectiveId);

private:
    static void Fire(int objectiveId, bool started);

    static inline bool _setUp = false;
    static inline std::vector<Platform::ObjectRef<ObjectiveSpawnPoint>> _spawnPoints{};
};

}  // namespace Corvane::Gameplay::Level
