#pragma once

#include "ui/CVUIState.h"

namespace Corvane::Game {

// The guild raid map, placed from the lair's content (the template "LairGuildRaidWorldMap"): the
// substate LairGuildRaidWorldMap of the lair's root, with its own level detail panel
// ("GuildRaidLevelDetails", the world map's detail panel without a raid button), its play button
// ("GuildRaidPlayButton") and its way back to the social hub ("GuildRaidMapBackButton").
// The guild screen's raid button opens it (`OpenSubstate(CVUIPanelType::LairGuildRaidWorldMap)` on the
// lair's root).
class GuildRaidMapScreen {
public:
    static constexpr const char* Template = "LairGuildRaidWorldMap";

    static void BuildInLair(UI::CVUIState* lairRoot);
};

}  // namespace Corvane::Game
