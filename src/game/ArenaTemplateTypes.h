#pragma once

namespace Corvane::Game {

// The arena scene's template types: its camera ("MultiplayerCameraController",
// "MultiplayerCameraInput"), walking grid, run-wide pools and set-up ("MultiplayerSceneConfig"),
// the test match's starter, the battle display with its side bars and floating numbers, the opponent
// choice screen with its line-ups, slots and entry panel, and the end-of-match card with its league
// badge. The shipped arena (content/scenes/arena) places each of them.
class ArenaTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
