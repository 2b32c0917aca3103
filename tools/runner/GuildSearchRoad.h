#pragma once

#include "Road.h"

// The guild search of a player in no guild, from the social hub: the create-guild button opens the
// search on the guilds recommended to the player, the search options popup widens them to the
// invite-only guilds too and takes France from the country popup, a part of a seeded guild's name typed finds it, its row opens the guild's
// page as a search's, and the founding screen refuses a form left empty on the warning line before
// the way back leads to the hub.
class GuildSearchRoad {
public:
    static void Add(Road& road);
};
