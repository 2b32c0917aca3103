#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO::Multiplayer {

// A step of the mode's tutorial. PreInitial is declared second but is 9; Last names 8.
enum class Tutorial : std::int32_t {
    None = 0,
    PreInitial = 9,
    Initial = 1,
    Interface = 2,
    LoseFight = 3,
    RematchFight = 4,
    WinStreak = 5,
    Championship = 6,
    QuickplaySkip = 7,
    FreeChest = 8,
    Last = 8,
};

using TutorialFormatter = Wire::Formatter<Tutorial>;

}  // namespace POCO::Multiplayer
