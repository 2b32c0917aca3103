#pragma once

#include "level/flow/MinionSpawnPointOption.h"
#include "level/flow/SpawnPointBaseConfig.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Level {

// A spawn point under the level's spawner object.
class SpawnPoint : public Platform::Component {
public:
    // Set on points that spawn minions on demand.
    Level::MinionSpawnPointOption* MinionSpawnPointOption = nullptr;
    SpawnPointBaseConfig BaseConfig;
};

}  // namespace Corvane::Gameplay::Level
