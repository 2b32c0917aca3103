#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace Platform::UI {

// A picture out of an atlas, by name.
class Sprite : public Widget {
public:
    std::string AtlasName;
    std::string SpriteName;
    // How much of the picture is drawn, 0 to 1 (bars and cooldown dials).
    float FillAmount = 1.0f;
    // Filled from the far end (a bar that grows from the right).
    bool InvertFill = false;
};

}  // namespace Platform::UI
