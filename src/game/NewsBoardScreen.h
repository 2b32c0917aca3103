#pragma once

#include "ui/CVUIState.h"

namespace Corvane::Game {

// The lair's news board: the substate LairNews of the lair's root state, placed from the lair's
// content ("LairNews": its panel, pages grid with its centring, fade panel, scroll view, empty-tab
// label, tab highlights, dot template and dots grid), opened by the lair's button "NewsButton" (the lair's content too),
// and on a lair home screen (LairHub's BossHomePanel) without an offer icon of its own, the game's.
class NewsBoardScreen {
public:
    static void BuildInLair(UI::CVUIState* lairRoot);
};

}  // namespace Corvane::Game
