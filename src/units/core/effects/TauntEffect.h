#pragma once

namespace Corvane::Gameplay::Unit {

// Forces a unit to attack its taunter (status Taunted) for a while.
struct TauntEffect {
    float Chance = 1.0f;
    float Duration = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit
