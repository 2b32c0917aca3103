#pragma once

#include <string_view>
#include "level/LevelSeams.h"

namespace Corvane::Gameplay::Level {

// Shows the warning line when the difficulty ramp raises the level: the main text table's text of
// the key, formatted with the new level as its one parameter, for the given seconds with its
// animation. The game installs its implementation (on the warning line); without one nothing shows.
class IDifficultyWarning {
public:
    virtual ~IDifficultyWarning() = default;
    virtual void ShowWarning(std::string_view textKey, int newLevel, float seconds) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::DifficultyWarning> Current{};
};

}  // namespace Corvane::Gameplay::Level
