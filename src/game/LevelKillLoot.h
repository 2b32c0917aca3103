#pragma once

#include "player/ILevelUtil.h"

namespace Corvane::Game {

// The kill loot of the game's levels: the current level's booster drop limit, doubled while a
// double-loot timed event runs and again when the player bought the level's Loot power-up (whose
// first kill then always drops). Outside a level the limit is 0, so nothing drops.
//
// Lifetime contract: it keeps nothing; the level manager's current level and power-ups and the
// timed event calendar are read at each kill.
class LevelKillLoot final : public Players::ILevelUtil {
public:
    int GetMaxBoosterDrop() const override;
};

}  // namespace Corvane::Game
