#pragma once

#include "guild/GuildMainPanel.h"
#include "platform/engine/GameObject.h"
#include "ui/CVUIState.h"

namespace Corvane::Game {

// The guild screen as the game lays it out: the guild's name, description and member count, its
// member rows, the join requests with their count and accept buttons, the edit button, the chat's
// unseen-message badge, the join-request badge, the fragment request button with its badge, which
// opens the guild's schematics among the social hub's substates, and the way back to the hub.
class GuildScreenLayout {
public:
    static Guild::GuildMainPanel* Build(Platform::GameObject* root, UI::CVUIState* social);
};

}  // namespace Corvane::Game
