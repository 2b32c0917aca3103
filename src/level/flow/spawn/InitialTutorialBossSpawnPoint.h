#pragma once

#include "level/flow/spawn/BossSpawnPoint.h"

namespace Corvane::Gameplay::Level {

// The player's boss in the scripted first level, handed to the tutorial boss controller.
class InitialTutorialBossSpawnPoint : public BossSpawnPoint {
public:
    void AddBossToController(Unit::Entity& boss) override;
};

}  // namespace Corvane::Gameplay::Level
