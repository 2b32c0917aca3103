#pragma once

#include "units/core/effects/DefenseDebuffEffect.h"
#include "units/core/effects/EffectInstance.h"

namespace Corvane::Gameplay::Unit {

// A running defence debuff: every hit the unit takes is multiplied by its effect's Multiplier.
class DefenseDebuffEffectInstance final : public EffectInstance {
public:
    DefenseDebuffEffect Effect;
};

}  // namespace Corvane::Gameplay::Unit
