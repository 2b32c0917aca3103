#pragma once

#include "units/core/effects/ApplicableEffectTrigger.h"

namespace Corvane::Gameplay::Unit {

// Holds a unit in place (status Rooted) for a while.
struct RootEffect {
    ApplicableEffectTrigger Trigger = ApplicableEffectTrigger::OnHitEnemy;
    float Chance = 1.0f;
    float Duration = 0.0f;

    RootEffect Clone() const { return *this; }
};

}  // namespace Corvane::Gameplay::Unit
