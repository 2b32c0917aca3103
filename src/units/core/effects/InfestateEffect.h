#pragma once

#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Gameplay::Unit {

// An infestation: it lasts Duration seconds and, every frame, spreads with Chance to each ally of
// the infested unit within Radius; everyone it reaches is cured at the same moment.
struct InfestateEffect {
    float Duration = 0.0f;
    float Radius = 0.0f;
    float Chance = 0.0f;
    ReparentedGFX Gfx{};
};

}  // namespace Corvane::Gameplay::Unit
