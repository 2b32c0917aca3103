#pragma once

#include "Road.h"

// The guild raid tutorial, met by a guild member past the guild tutorial as the guild screen opens,
// played by touch: the player, in no guild, finds the seeded open guild by a part of its name from
// the social hub's create-guild button and joins it from its page; the hub's guild button then opens
// the guild screen, where the tutorial reads the ranking and the donation tickets and lifts the raid
// button, whose guild raid map ends it ("finish_guild_raid_tutorial"); the map's back button and the
// hub's button lead back to the lair's hub.
class GuildRaidTutorialRoad {
public:
    static void Add(Road& road);
};
