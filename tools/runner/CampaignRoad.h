#pragma once

#include "Road.h"

// The 'campaign' road: a returning player plays levels of the campaign with its class skill tree's
// passives: the first level won, and won again for the points its experience gives, the tree's two
// passive skills learned in the lair (the second once the first has used its tier's points), then the outpost
// and the ambush, each cast from the skill bar. Every level the log names each learned passive the
// boss carries and, the first time in that level, what its effect did in play (an acting passive
// never seen acting fails the road at its end).
class CampaignRoad {
public:
    static void Build(Road& road);
};
