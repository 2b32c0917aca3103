#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/combat/DamageOptions.h"
#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Gameplay::Unit {

// A shield that absorbs BaseShieldHealth points of damage and explodes when it ends, hitting the
// holder's enemies within Range for BaseDamage. The callers turn PercentageHealth into BaseShieldHealth.
struct ShieldEffect {
    float PercentageHealth = 0.0f;
    std::int32_t BaseShieldHealth = 0;
    float Duration = 0.0f;
    // Played at the holder as the shield explodes.
    Platform::ObjectRef<Platform::GameObject> ExplodeGfx{};
    // Shown on the holder while the shield lasts.
    ReparentedGFX ShieldGfx{};
    std::string SoundToPlay{};
    float Range = 0.0f;
    float BaseDamage = 0.0f;
    DamageOptions Options{};

    ShieldEffect Clone() const { return *this; }
};

}  // namespace Corvane::Gameplay::Unit
