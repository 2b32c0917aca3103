#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {

class SpawnPoint;

// Extra scene references of a spawn point for the controllers of special units (the outpost tower
// boss watches the first spawn point and walks the waypoints under the first object).
struct AditionalReferences {
    std::vector<Platform::ObjectRef<SpawnPoint>> AditionalSpawnPoints;
    std::vector<Platform::ObjectRef<Platform::GameObject>> AditionalObjects;
    std::vector<std::string> AditionalTexts;
};

}  // namespace Corvane::Gameplay::Level
