#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {

// Configuration on a level's spawner object.
class LevelConfig : public Platform::Component {
public:
    // The most enemies alive at once.
    int32_t MaxEnemiesAlive = 0;
    // The object under which the level's spawn points lie; the scene switches it on when the level starts.
    Platform::ObjectRef<Platform::GameObject> SpawnPointHolders;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Gameplay::Level
