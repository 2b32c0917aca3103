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

    // The default amount for the rate, at least one step when raiding, at most the rate's ceiling.
    void Setup(int luckyCharmRate, bool isRaiding);
    void OnIncreaseClicked();
    void OnDecreaseClicked();
    void EditQuantity();
};

}  // namespace Corvane::Lair
