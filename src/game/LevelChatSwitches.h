#pragma once

namespace Corvane::Game {

// The level's combat chatter switches in the game: chat bubbles follow the player's stored setting
// ("ChatBubbles_Settings", on until the player turns it off in the settings or the pause panel), and a
// dialogue collection's unit group is the unit rules' own (basic heroes, healers).
class LevelChatSwitches {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace Corvane::Game
