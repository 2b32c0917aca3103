#pragma once

#include "platform/math/Color32.h"
#include "units/core/effects/ReparentedGFX.h"

#include "units/core/combat/Teams.h"

namespace Corvane::Gameplay::Unit {

// Converts a unit to TeamToDefine for a while.
struct TeamEffect {
    float Chance = 1.0f;
    float Duration = 0.0f;
    Teams TeamToDefine = Teams::PlayerTeam;
    ReparentedGFX Gfx{};
    // Tints the converted unit's model while the change lasts.
    bool HasAbnormalColor = false;
    Platform::Color32 AbnormalColor{};
};

}  // namespace Corvane::Gameplay::Unit
