#pragma once

#include "guild/GuildMainPanel.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Game {

// The guild screen as the game lays it out: the guild's name, description and member count, its
// member rows, the join requests with their count and accept buttons, the edit button, the chat's
// unseen-message badge, the join-request badge, the fragment request button ("RequestFragmentButton")
// with its badge, the way back ("GuildBackButton") and the guild raid map's button ("GuildRaidButton"),
// all left for the screen's opener to bind.
class GuildScreenLayout {
public:
    static Guild::GuildMainPanel* Build(Platform::GameObject* root);
};

}  // namespace Corvane::Game
