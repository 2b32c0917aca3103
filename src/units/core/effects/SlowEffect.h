#pragma once

namespace Corvane::Gameplay::Unit {

// The settings of a slow. The unit core's effect records add the visual effect template.
struct SlowEffect {
    float Chance = 0.0f;
    float Duration = 0.0f;

    SlowEffect Clone() const { return *this; }
};

}  // namespace Corvane::Gameplay::Unit
