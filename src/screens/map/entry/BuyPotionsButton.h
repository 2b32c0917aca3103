#pragma once

#include "platform/engine/Component.h"

namespace Corvane::GUI::Panels {

// The potion chooser's last button: opens the potion shop from the open power-up popup.
class BuyPotionsButton : public Platform::Component {
public:
    void Press();
    // A button on the same object presses it.
    void Start() override;
};

}  // namespace Corvane::GUI::Panels
