#pragma once

namespace Corvane::Gameplay::Unit {

// Multiplies every hit the receiver takes by Multiplier for a while.
struct DefenseDebuffEffect {
    float Chance = 1.0f;
    float Duration = 0.0f;
    float Multiplier = 1.0f;

    DefenseDebuffEffect Clone() const { return *this; }
};

}  // namespace Corvane::Gameplay::Unit
