#pragma once

#include <vector>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Pool::Scene {
class ScenePool;
}

namespace Corvane::Gameplay::Level {

class LevelConfig;
class ObjectiveSpawnPoint;

// Editing data: the level's configuration, its pools and its objective spawn points gathered on one
// component, for the tools that write a level out as text. No behaviour.
class LevelStringBuilder : public Platform::Component {
public:
    Platform::ObjectRef<Gameplay::Level::LevelConfig> LevelConfig{};
    Platform::ObjectRef<Gameplay::Pool::Scene::ScenePool> ScenePool{};
    std::vector<Platform::ObjectRef<ObjectiveSpawnPoint>> ObjectiveSpawnPointReferences{};

    // A copy of the level points at its own configuration, pools and points.
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Gameplay::Level
