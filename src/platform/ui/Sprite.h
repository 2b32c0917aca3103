#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace Platform::UI {

// A picture out of an atlas, by name.
class Sprite : public Widget {
public:
    std::string AtlasName;
    std::string SpriteName;
};

}  // namespace Platform::UI
