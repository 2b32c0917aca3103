#pragma once

#include <cstddef>

#include "ui/CVUIState.h"

namespace Corvane::Game {

// The lair's social screens, placed from the lair's content (the templates "LairSocial" with the
// guild's screens and schematics, "LairFriends", "LairMailBox" and the social tutorials' references):
// the social hub (LairSocial, a LairSocialState) with its guild, create-guild, friends and mailbox
// buttons, a substate of the lair's root state as the mailbox (LairMailBox) is. The hub's own substates
// are, in order, the player's guild (LairSocialGuild), the founding (LairSocialCreateGuild, from the
// search), the guild search (LairSocialFindGuild, from the create-guild button), the friends screen
// (LairFriends, at FriendsSubstate) and the guild's schematics (the lair's recipes laid out again, in
// the guild's mode): entering the hub opens the player's guild, the search for a player in no guild,
// and the friends screen while the guilds are locked. The lair's navigation bar's social entry (the
// lair's content) opens the hub, the hub's friends button the friends screen, its mailbox button, under
// the new-message badge, the mailbox (the mail tutorial first, while it has not been played), its guild
// button the guild screen, the guild screen's and the search's back buttons the lair's home, and the
// guild screen's fragment request button the guild's schematics. The lair's root also runs the news
// poll at its idle period while it is shown.
class SocialScreens {
public:
    // Where the hub opens while the guilds are locked (LairSocialState).
    static constexpr std::size_t FriendsSubstate = 3;

    static void BuildInLair(UI::CVUIState* lairRoot);
};

}  // namespace Corvane::Game
