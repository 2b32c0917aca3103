#pragma once

#include "items/formulas/PowerUpLevel.h"

namespace Corvane::Game {

// The level being entered as the power-up popup's checks read it: the experience its conditions
// reward (nested ones too), its booster drop chances and its loot table for any class and any
// playable race. Read from the level manager's current level; none outside one.
class LevelPowerUpChecks {
public:
    static const Units::Items::PowerUpLevel* Current();
};

}  // namespace Corvane::Game
