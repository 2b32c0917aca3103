#pragma once

#include "meta/vip/LuckyCharmAmmountWidget.h"
#include "platform/engine/Component.h"

namespace Corvane::Lair {

// A lucky-charm amount chooser of the top bar's area: the amount steps by a level's lucky-charm rate
// between its rules' bounds, and its edit button opens the amount popup, whose choice it keeps. The
// answer of a popup that outlives the display reaches nothing.
class LuckyCharmAmmountDisplay : public Platform::Component {
public:
    VIP::LuckyCharmAmmountWidget Widget;
    // Authored: each time the display shows, it is set up again for the level chosen to play, not
    // raiding (no level chosen: a rate of 0, nothing to step). Off, its opener sets it up.
    bool FollowsChosenLevel = false;

    // The default amount for the rate, at least one step when raiding, at most the rate's ceiling.
    void Setup(int luckyCharmRate, bool isRaiding);
    void OnIncreaseClicked();
    void OnDecreaseClicked();
    void EditQuantity();

    void OnEnable() override;
};

}  // namespace Corvane::Lair
