#pragma once

#include "guild/GuildCreatePanel.h"
#include "guild/GuildSearchPanel.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Game {

// The screens of a player in no guild, as the game lays them out: the guild search (its text field
// "GuildSearchInput", search button "GuildSearchButton", options button "GuildSearchOptionsButton",
// result count and rows "GuildSearchRow") with the ways to the founding ("GuildCreateOpenButton") and
// back ("GuildSearchBackButton"), and the founding (name "CreateGuildName", description
// "CreateGuildDescription", type "CreateGuildTypeButton", least level with its steps, price and the
// create button "CreateGuildConfirmButton") with its way back ("CreateGuildBackButton"); the ways
// are left for the screens' opener to bind.
class GuildSearchScreensLayout {
public:
    static Guild::GuildSearchPanel* BuildSearch(Platform::GameObject* root);
    static Guild::GuildCreatePanel* BuildCreate(Platform::GameObject* root);
};

}  // namespace Corvane::Game
