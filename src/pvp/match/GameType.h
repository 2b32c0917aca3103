#pragma once

namespace Corvane::Multiplayer {

// The kind of a match: quick play (win streaks and timed chests), the championship (league
// experience), and the three the mode's tutorials play.
enum class GameType : int {
    QUICK_PLAY = 0,
    TOURNAMENT = 1,
    TUTORIAL_INITIAL = 2,
    TUTORIAL_QUICKPLAY = 3,
    TUTORIAL_TOURNAMENT = 4,
};

}  // namespace Corvane::Multiplayer
