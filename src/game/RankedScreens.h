#pragma once

#include "ui/CVUIState.h"

namespace Corvane::Game {

// The lair's ranked screens, placed from the lair's content (`Ranking::RankedScreenLayout`): the substates LairGlobalRanking (the ranked
// screen) and LairGenericalMap (the ranked level panel, which the ranked screen's play button opens)
// of the lair's root state. The news board's ranked row opens the ranked screen
// (`OpenSubstate(CVUIPanelType::LairGlobalRanking)` on the lair's root).
class RankedScreens {
public:
    static void BuildInLair(UI::CVUIState* lairRoot);
};

}  // namespace Corvane::Game
