#pragma once

#include "platform/engine/Component.h"

namespace Corvane::GUI::Panels {

// The potion chooser's last button: opens the potion shop from the open power-up popup.
class BuyPotionsButton : public Platform::Component {
public:
    void Press();
};

}  // namespace Corvane::GUI::Panels
