#pragma once

namespace Corvane::Gameplay::Unit {

// A running defence debuff: every hit the unit takes is multiplied by Multiplier.
struct DefenseDebuffEffectInstance {
    float Multiplier = 1.0f;
    float EndTime = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit
