#pragma once

#include <cmath>

#include "platform/ui/Widget.h"

namespace Platform::UI {

// A thumb on a track: a value from 0 to 1 (volume controls). A value outside is held at the nearer
// end, one that is not a number reads 0.
class Slider : public Widget {
public:
    float Value() const { return value_; }
    void SetValue(float value) {
        if (std::isnan(value)) value = 0.0f;
        value_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    }

private:
    float value_ = 1.0f;
};

}  // namespace Platform::UI
