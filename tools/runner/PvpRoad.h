#pragma once

#include "Road.h"

// The 'pvp' road: a returning player arrives in the lair, then the game's arena opens (the mode's
// home screen and match road that would lead there are not built: the road loads the arena scene as
// the match start would) and fights the archetype collection's test match from the content to its
// end: both teams set up on their cells, the battle started, the end-of-battle event fired once;
// then the lair scene loads again, which releases the battle.
class PvpRoad {
public:
    static void Build(Road& road);
};
