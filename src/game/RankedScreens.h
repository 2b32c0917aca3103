#pragma once

#include "ui/CVUIState.h"

namespace Corvane::Game {

// The lair's ranked screen as the game lays it out: the substate LairGlobalRanking of the lair's
// root state, whose panel is the ranked screen. The news board's ranked row opens it
// (`OpenSubstate(CVUIPanelType::LairGlobalRanking)` on the lair's root).
class RankedScreens {
public:
    static void BuildInLair(UI::CVUIState* lairRoot);
};

}  // namespace Corvane::Game
