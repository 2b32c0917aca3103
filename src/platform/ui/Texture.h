#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace Platform::UI {

// A whole picture (a texture asset), by name; empty when none is shown.
class Texture : public Widget {
public:
    std::string TextureName;
    // How much of the picture is drawn, 0 to 1 (cooldown dials).
    float FillAmount = 1.0f;
    bool HasTexture() const { return !TextureName.empty(); }
    void Clear() { TextureName.clear(); }
};

}  // namespace Platform::UI
