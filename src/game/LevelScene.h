#pragma once

#include <string_view>

namespace Corvane::Game {

// The level scene of the game, built in code until the scene-template format carries whole scenes:
// the frame loop (and a game manager when none was kept), the level's interface tree (the gameplay
// state with its cutscene, play, pause, victory and failure substates, the interface camera and,
// when the game manager keeps none, the panel of the health bars as its health bar parent), the
// scene component of the level and the loader of the current level's content. The gameplay scene state names SceneName as
// its scene; every level plays in it, the loader reads which level from the level manager.
class LevelScene {
public:
    static constexpr std::string_view SceneName = "Game";
    static constexpr std::string_view UICameraName = "UICamera";
    static constexpr std::string_view HealthBarsName = "HealthBars";

    // Registers the scene's builder under SceneName.
    static void Register();
    // Builds the scene's objects into the active scene.
    static void Build();
};

}  // namespace Corvane::Game
