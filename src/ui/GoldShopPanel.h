#pragma once

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"

namespace Corvane::UI {

// The gold shop as a popup embeds it: whatever sells the gold raises OnGoldBought with the amount.
class GoldShopPanel : public Platform::Component {
public:
    Callback<int> OnGoldBought{1, false};
};

}  // namespace Corvane::UI
