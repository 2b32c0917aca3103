#pragma once

#include "platform/math/Color.h"

namespace Corvane::UI {

// The buttons' state colours: a tint over a widget's rest colour is the rest colour times
// clamp(tint x 2) with the rest alpha kept (a tint of 0.5 keeps the colour, 1 doubles it up to white);
// with override colours the tint replaces the colour.
class ButtonTint {
public:
    static Platform::Color Apply(const Platform::Color& rest, const Platform::Color& tint, bool overrideColors);
};

}  // namespace Corvane::UI
