#pragma once

#include <string>
#include <string_view>

#include "level/flow/spawn/IDifficultyWarning.h"

namespace Corvane::Game {

// The difficulty ramp's warning in the game: the main text table's text of the key, with the new
// level as its one parameter, on the warning line of the loaded scenes for the given seconds, with
// its animation. Without a warning line nothing shows, which is said once (not at every step of the
// ramp). A ramp rises mid-fight: the text is read where the table keeps it and written into room
// kept from the start, so a warning costs no allocation.
//
// Lifetime contract: nothing of a warning is kept past the call but its text; the line runs its own
// countdown and goes with its scene.
class LevelDifficultyWarning final : public Gameplay::Level::IDifficultyWarning {
public:
    LevelDifficultyWarning();

    void ShowWarning(std::string_view textKey, int newLevel, float seconds) override;

private:
    static constexpr std::size_t TextRoom = 256;
    bool _saidNoLine = false;
    std::string _text;
};

}  // namespace Corvane::Game
