#pragma once

#include "units/core/effects/ApplicableEffectTrigger.h"
#include "units/core/effects/ReparentedGFX.h"
#include "units/core/entities/AttributeType.h"

namespace Corvane::Gameplay::Unit {

// A temporary modifier on one attribute: AdditiveModifier plus MultiplicativeModifier times the
// attribute's starting default value, taken off again at the end.
struct AttributeEffect {
    ApplicableEffectTrigger Trigger = ApplicableEffectTrigger::OnCast;
    float Chance = 1.0f;
    AttributeType Type = AttributeType::None;
    float AdditiveModifier = 0.0f;
    float MultiplicativeModifier = 0.0f;
    float Duration = 0.0f;
    // Shown on the receiver while the change lasts; none unless authored.
    ReparentedGFX Gfx{};

    AttributeEffect Clone() const { return *this; }
};

}  // namespace Corvane::Gameplay::Unit
