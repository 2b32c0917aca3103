#pragma once

#include "guild/GuildCreatePanel.h"
#include "guild/GuildMainPanel.h"
#include "guild/GuildSearchPanel.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Game {

// The guild screen as the game lays it out: the guild's name, description and member count, its
// member rows, the join requests with their count and accept buttons, the edit button, the chat's
// unseen-message badge, the join-request badge, the fragment request button ("RequestFragmentButton")
// with its badge, the way back ("GuildBackButton") and the guild raid map's button ("GuildRaidButton"),
// all left for the screen's opener to bind.
// Beside it, the screens of a player in no guild: the guild search (its text field "GuildSearchInput",
// search button "GuildSearchButton", options button "GuildSearchOptionsButton", result count and rows
// "GuildSearchRow") with the ways to the founding ("GuildCreateOpenButton") and back
// ("GuildSearchBackButton"), and the founding (name "CreateGuildName", description
// "CreateGuildDescription", type "CreateGuildTypeButton", least level with its steps, price and the
// create button "CreateGuildConfirmButton") with its way back ("CreateGuildBackButton"); the ways are
// left for the screens' opener to bind.
class GuildScreenLayout {
public:
    static Guild::GuildMainPanel* Build(Platform::GameObject* root);
    static Guild::GuildSearchPanel* BuildSearch(Platform::GameObject* root);
    static Guild::GuildCreatePanel* BuildCreate(Platform::GameObject* root);
};

}  // namespace Corvane::Game
