#pragma once

#include <string>
#include "level/LevelSeams.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Gameplay::Level {

// The level's cutscenes as the spawn service needs them: play one the first time a unit flagged for
// it is spawned on this device. The game installs its implementation (through the cutscene manager);
// without one no cutscene plays.
class ISpawnCutscenes {
public:
    virtual ~ISpawnCutscenes() = default;
    virtual void PlayCutsceneIfNeverPlayed(Platform::GameObject* cutsceneActor, Platform::GameObject* cutsceneSpawn,
                                           const std::string& cutsceneUniqueName, int cutsceneIndex) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::SpawnCutscenes> Current{};
};

}  // namespace Corvane::Gameplay::Level
