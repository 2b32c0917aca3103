#pragma once

#include <vector>

#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Level {

class SpawnPointTrigger;
class TriggeredSpawnPoint;

// The registry of the triggered spawn point kind, from the level scene's Setup to its Release. Without
// it (another scene) a triggered kind warns and never fires; a destroyed kind is skipped.
class TriggeredSpawnPointController {
public:
    static void Setup();
    static void Release();
    static bool IsSetup() { return _setUp; }
    static void AddSpawnPoint(TriggeredSpawnPoint& spawnPoint);
    static void OnTrigger(SpawnPointTrigger* trigger, Unit::IEntity* entity);

private:
    static inline bool _setUp = false;
    static inline std::vector<Platform::ObjectRef<TriggeredSpawnPoint>> _triggeredSpawnPoints{};
};

}  // namespace Corvane::Gameplay::Level
