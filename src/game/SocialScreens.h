#pragma once

#include "platform/engine/GameObject.h"
#include "ui/CVUIState.h"

namespace Corvane::Game {

// The lair's social screens, as the game lays them out: the social hub (LairSocial) with its guild,
// create-guild, friends and mailbox buttons, the friends screen (LairFriends), the mailbox
// (LairMailBox) and the player's guild (LairSocialGuild), all substates of the lair's root state; an
// entry of the navigation bar opens the hub, the hub's friends button the friends screen, its mailbox
// button, under the new-message badge, the mailbox, and its guild button the guild screen. The lair's root also runs the news poll at its idle period while it is shown.
class SocialScreens {
public:
    // `navigationBar` may be null (no entry is added then). Call before the navigation bar starts.
    static void BuildInLair(UI::CVUIState* lairRoot, Platform::GameObject* navigationBar);
};

}  // namespace Corvane::Game
