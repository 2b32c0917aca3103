#pragma once

#include "units/core/combat/Teams.h"

namespace Corvane::Gameplay::Unit {

// Converts a unit to TeamToDefine for a while.
struct TeamEffect {
    float Chance = 1.0f;
    float Duration = 0.0f;
    Teams TeamToDefine = Teams::PlayerTeam;
};

}  // namespace Corvane::Gameplay::Unit
