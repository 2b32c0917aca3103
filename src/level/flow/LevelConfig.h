#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Level {

// Configuration on a level's spawner object.
class LevelConfig : public Platform::Component {
public:
    // The most enemies alive at once.
    int32_t MaxEnemiesAlive = 0;
};

}  // namespace Corvane::Gameplay::Level
