#pragma once

#include "ui/BasePanel.h"

namespace Corvane::GUI::Panels {

// The shop's minerals tab: a panel of its own component type for the shop screen's template, with no
// behaviour beyond the panel's opening and closing.
class ShopMineralsPanel : public UI::BasePanel {};

}  // namespace Corvane::GUI::Panels
