#pragma once

#include "units/core/effects/EffectInstance.h"

namespace Corvane::Gameplay::Unit {

// A running defence debuff: every hit the unit takes is multiplied by Multiplier.
class DefenseDebuffEffectInstance final : public EffectInstance {
public:
    float Multiplier = 1.0f;
};

}  // namespace Corvane::Gameplay::Unit
