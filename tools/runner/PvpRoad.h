#pragma once

#include <string>

#include "Road.h"

// The 'pvp' road: a returning player arrives in the lair, taps the lair's mode button, reaches the
// mode's home, plays quick play (both teams on the choice screen, one skip, the fight, the result and
// the streak) and the championship, each back on the home, and goes back to the lair, which drops the
// mode's pool. Then the arena, loaded straight, fights the archetype collection's test match to its end
// (both teams on their cells, the end-of-battle event fired once) and the lair scene loads again,
// releasing the battle.
class PvpRoad {
public:
    static void Build(Road& road);
    // A chest shown at once: its opening's next button tapped until the rewards list takes its place,
    // whose collect button closes it.
    static void AddChestOpeningAndRewards(Road& road, const std::string& what);
};
