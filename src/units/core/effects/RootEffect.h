#pragma once

#include "platform/math/Color32.h"
#include "units/core/effects/ReparentedGFX.h"

#include "units/core/effects/ApplicableEffectTrigger.h"

namespace Corvane::Gameplay::Unit {

// Holds a unit in place (status Rooted) for a while.
struct RootEffect {
    ApplicableEffectTrigger Trigger = ApplicableEffectTrigger::OnHitEnemy;
    float Chance = 1.0f;
    float Duration = 0.0f;

    ReparentedGFX Gfx{};
    RootEffect Clone() const { return *this; }
};

}  // namespace Corvane::Gameplay::Unit
