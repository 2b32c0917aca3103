#pragma once

#include "core/collections/Callback.h"
#include "ui/BasePanel.h"

namespace Corvane::UI {

// The gold shop as a popup embeds it: whatever sells the gold raises OnGoldBought with the amount.
// A panel, so that the shop's own gold tab (which derives from it) is one of the shop's tabs.
class GoldShopPanel : public BasePanel {
public:
    Callback<int> OnGoldBought{1, false};
};

}  // namespace Corvane::UI
