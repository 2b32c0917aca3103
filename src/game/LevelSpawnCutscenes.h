#pragma once

#include <string>

#include "level/flow/spawn/ISpawnCutscenes.h"

namespace Corvane::Gameplay::Cutscenes {
class CutsceneHandler;
}

namespace Corvane::Game {

// The spawn points' played-once cutscenes in the game: a unit spawned with the cutscene flag plays
// the level's cutscene of that index through the cutscene manager, once per device and unique name,
// and walks back to its spawn point while it plays. The level's cutscene handler is the one of the
// loaded scenes (none: no cutscene plays, the key is not stored).
//
// Lifetime contract: nothing is kept here; the manager holds the unit, its spawn point and the
// handler as weak handles, so a level released while the cutscene plays leaves nothing to reach.
class LevelSpawnCutscenes final : public Gameplay::Level::ISpawnCutscenes {
public:
    void PlayCutsceneIfNeverPlayed(Platform::GameObject* cutsceneActor, Platform::GameObject* cutsceneSpawn,
                                   const std::string& cutsceneUniqueName, int cutsceneIndex) override;

    // The cutscene handler of the loaded scenes, for the cutscene manager.
    static Gameplay::Cutscenes::CutsceneHandler* SceneHandler();
};

}  // namespace Corvane::Game
