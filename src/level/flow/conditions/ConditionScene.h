#pragma once

#include <string>
#include <vector>

#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Level {

class SpawnPoint;
class SpawnPointTrigger;

// What conditions look up in the level scene by name, and the health share they watch. A name that
// matches nothing is a level data error: it is logged and the lookup gives none, which the
// conditions skip.
class ConditionScene {
public:
    static SpawnPoint* FindSpawnPoint(const std::string& name, const char* who);
    // The trigger on the named object or one of its children, inactive ones included.
    static SpawnPointTrigger* FindTrigger(const std::string& name, const char* who);
    // The spawn points of the running level: those its configuration references, or every spawn
    // point of the loaded scenes when no level is configured.
    static std::vector<Platform::ObjectRef<SpawnPoint>> LevelSpawnPoints();
    // Current health over maximum health, 0 to 1; a unit without health or with no maximum has 0.
    static float HealthShare(Unit::IEntity& entity);
};

}  // namespace Corvane::Gameplay::Level
