#pragma once

#include "Road.h"

// A member's fragment request and chat message on a road, on the guild screen of its owner: Bren
// (a member, its requests sent as Bren standing in for its device) asks the guild for fragments of a
// piece the player holds and writes to the guild's chat; once the news poll tells of them the screen
// lists the request under its badge and the chat button's badge lights; the request's entry opens the
// donation popup, whose give button gives one fragment (the badge falls, the entry counts the gift,
// the player's record on the server holds one fewer), and the chat button shows the message (its
// badge falls); the ranking button lists the guilds by their raid points, and its popup closes.
class GuildDonationRoad {
public:
    static void Add(Road& road);
};
