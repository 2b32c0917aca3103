#pragma once

#include "Road.h"

// A guild raid on a road, for a player in a guild, from the social hub: the guild screen's raid
// button opens the guild raid map on the guild's raid level and its detail panel; its play button
// goes through the power-up popup into the level, started for the guild; the boss wins it under the
// auto-fight, the guild's answer opens the guild raid's result screen with the raid's progress, and
// its continue button leads back to the lair.
class GuildRaidRoad {
public:
    static void Add(Road& road);
};
