#pragma once

#include "platform/math/Color32.h"
#include "units/core/effects/ReparentedGFX.h"

#include "units/core/effects/ApplicableEffectTrigger.h"

namespace Corvane::Gameplay::Unit {

// Healing every HealInterval seconds, scaled by the healer's attack power outside player-against-player
// matches; a Duration of 0 or less never ends by time.
struct HoTEffect {
    ApplicableEffectTrigger Trigger = ApplicableEffectTrigger::OnCast;
    float Chance = 1.0f;
    float Heal = 0.0f;
    float Duration = 0.0f;
    float HealInterval = 1.0f;

    ReparentedGFX Gfx{};
    HoTEffect Clone() const { return *this; }
};

}  // namespace Corvane::Gameplay::Unit
