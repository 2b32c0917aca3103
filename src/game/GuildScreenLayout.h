#pragma once

#include "guild/GuildMainPanel.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Game {

// The guild screen as the game lays it out: the guild's name, description and member count, its
// member rows, the join requests with their count and accept buttons, the edit button, the chat's
// unseen-message badge, the join-request badge and the fragment request button with its badge.
class GuildScreenLayout {
public:
    static Guild::GuildMainPanel* Build(Platform::GameObject* root);
};

}  // namespace Corvane::Game
