#pragma once

#include "platform/math/Color32.h"
#include "units/core/effects/ReparentedGFX.h"

#include "units/core/combat/DamageOptions.h"
#include "units/core/effects/ApplicableEffectTrigger.h"

namespace Corvane::Gameplay::Unit {

// Damage dealt through the damage pipeline every DamageInterval seconds; a Duration of 0 or less
// never ends by time.
struct DoTEffect {
    ApplicableEffectTrigger Trigger = ApplicableEffectTrigger::OnHitEnemy;
    float Chance = 1.0f;
    float Damage = 0.0f;
    DamageOptions Options{};
    float Duration = 0.0f;
    float DamageInterval = 1.0f;

    ReparentedGFX Gfx{};
    // Tints the receiver's model while the DoT runs.
    bool UseAbnormalColor = false;
    Platform::Color32 AbnormalVertexColor{};
    DoTEffect Clone() const { return *this; }
};

}  // namespace Corvane::Gameplay::Unit
