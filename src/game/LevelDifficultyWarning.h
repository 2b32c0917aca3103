#pragma once

#include <string_view>

#include "level/flow/spawn/IDifficultyWarning.h"

namespace Corvane::Game {

// The difficulty ramp's warning in the game: the main text table's text of the key, with the new
// level as its one parameter, on the warning line of the loaded scenes for the given seconds, with
// its animation. Without a warning line nothing shows, which is said once (not at every step of the
// ramp).
//
// Lifetime contract: nothing is kept between warnings; the line runs its own countdown and goes with
// its scene.
class LevelDifficultyWarning final : public Gameplay::Level::IDifficultyWarning {
public:
    void ShowWarning(std::string_view textKey, int newLevel, float seconds) override;

private:
    bool _saidNoLine = false;
};

}  // namespace Corvane::Game
