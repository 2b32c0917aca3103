#pragma once

#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Level {

// Marks a spawn point that spawns minions on demand; such points bake nothing.
class MinionSpawnPointOption : public Platform::Component {};

}  // namespace Corvane::Gameplay::Level
