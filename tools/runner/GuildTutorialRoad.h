#pragma once

#include "Road.h"

// The guild tutorial, met on the lair's entry once level 8 is cleared, played by touch: the lair's
// lifted social entry (the way to the guilds), the dialogue about guilds, and the lifted back button
// under the bobbing arrow; its finish records the tutorial ("finish_guild_tutorial"). The guild
// raid tutorial waits for a member of a guild, which this player is not.
class GuildTutorialRoad {
public:
    static void Add(Road& road);
};
