#pragma once

namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Gameplay::Level {

struct SpawnPointBaseConfig {
    // The unit template the point spawns.
    Unit::Entity* ToSpawn = nullptr;
};

}  // namespace Corvane::Gameplay::Level
