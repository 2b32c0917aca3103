#pragma once

#include <cmath>

#include "platform/engine/EngineEvent.h"
#include "platform/ui/Widget.h"

namespace Platform::UI {

// A thumb on a track: a value from 0 to 1 (volume controls). A value outside is held at the nearer
// end, one that is not a number reads 0. Every set reports on OnChange, the same value again
// included, as the toolkit's slider does when a finger lets go of the thumb where it took it.
class Slider : public Widget {
public:
    EngineEvent<> OnChange;

    float Value() const { return value_; }
    void SetValue(float value) {
        if (std::isnan(value)) value = 0.0f;
        value_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
        OnChange.Raise();
    }

private:
    float value_ = 1.0f;
};

}  // namespace Platform::UI
