#pragma once

#include "ui/CVUIState.h"

namespace Corvane::Game {

// The lair's social screens, placed from the lair's content (the templates "LairSocial" with the
// guild's screens and schematics, "LairFriends", "LairMailBox" and the social tutorials' references):
// the social hub (LairSocial) with its guild, create-guild, friends and mailbox buttons, the friends
// screen (LairFriends) and the mailbox (LairMailBox), substates of the lair's root state, and, over the
// hub, the player's guild (LairSocialGuild), the guild search and founding of a player in no guild
// (LairSocialFindGuild from the create-guild button, LairSocialCreateGuild from the search) and the
// guild's schematics (the lair's recipes laid out again, in the guild's mode). The lair's navigation
// bar's social entry (the lair's content) opens the hub, the hub's friends button the friends screen,
// its mailbox button, under the new-message badge, the mailbox (the mail tutorial first, while it has
// not been played), its guild button the guild screen, and the guild screen's fragment request button
// the guild's schematics. The lair's root also runs the news poll at its idle period while it is shown.
class SocialScreens {
public:
    static void BuildInLair(UI::CVUIState* lairRoot);
};

}  // namespace Corvane::Game
