#pragma once

namespace Corvane::Social::Settings {

// A closed range of positions.
struct RangeFloat {
    float Min = 0.0f;
    float Max = 0.0f;

    bool Contains(float value) const { return Min <= value && value <= Max; }
};

}  // namespace Corvane::Social::Settings
