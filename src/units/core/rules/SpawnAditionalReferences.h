#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Unit {

// The extra scene references a spawn point hands to the controller of a special unit with each spawn
// (the outpost tower boss watches the first spawn point and walks the waypoints under the first
// object). Held weakly: a spawn point or object destroyed meanwhile reads as absent. Each spawn point
// is a component that implements IAditionalSpawnPoint.
struct SpawnAditionalReferences {
    std::vector<Platform::ObjectRef<Platform::Component>> AditionalSpawnPoints;
    std::vector<Platform::ObjectRef<Platform::GameObject>> AditionalObjects;
    std::vector<std::string> AditionalTexts;
};

}  // namespace Corvane::Gameplay::Unit
