#pragma once

#include "Road.h"

// The 'social' road: a returning player arrives in the lair, opens the social hub from the lair's
// navigation bar and the mailbox from the hub, and collects the gift waiting there: the gold grows by
// it and the mailbox badge falls by one. Build is a plain list of stages, so later screens of the hub
// go in between its stages and its end.
class SocialRoad {
public:
    static void Build(Road& road);
    // The stages from the lair into the mailbox and through its gift, for roads that go on from there.
    static void AddMailbox(Road& road);
    // Back in the hub once the player joined a guild: its guild button shows the guild badge.
    static void AddGuildBadge(Road& road);
    // From the hub's guild button, the player's guild on its screen, and a member's popup from its row.
    static void AddGuildScreen(Road& road);
    // The guild handed to the player by its owner, and the owner's changes to its member and settings.
    static void AddOwnerActions(Road& road);
    // The player's avatar changed from the top bar's picture list.
    static void AddAvatarChoice(Road& road);
};
