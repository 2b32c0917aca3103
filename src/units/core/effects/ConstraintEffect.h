#pragma once

#include <cstdint>
#include <vector>

#include "units/core/effects/ApplicableEffectTrigger.h"
#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Gameplay::Unit {

// Takes constraint flags away from a unit for a while (invulnerability, immunities).
// WillRemoveAllDebuffs is read by the skills that apply the record.
struct ConstraintEffect {
    ApplicableEffectTrigger Trigger = ApplicableEffectTrigger::OnCast;
    float Chance = 1.0f;
    std::vector<std::uint32_t> ConstraintsToRemove{};
    float Duration = 0.0f;
    bool WillRemoveAllDebuffs = false;
    // Shown on the unit while the removal lasts.
    ReparentedGFX Gfx{};
};

}  // namespace Corvane::Gameplay::Unit
