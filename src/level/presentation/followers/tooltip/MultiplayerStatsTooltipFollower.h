#pragma once

#include "level/presentation/followers/UIFollowTargetEnhanced.h"

namespace Corvane::Followers::Tooltip {

// A minion's stats panel; the template's own widgets fill it.
class MultiplayerStatsTooltipFollower : public UIFollowTargetEnhanced {
public:
    void ShowTooltip() { ShowFollower(); }
};

}  // namespace Corvane::Followers::Tooltip
