#pragma once

#include <cstdint>

#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Unit {

enum class DamageOrigin : std::int32_t {
    SKILL = 0,
    BASIC = 1,
};

// How one hit is dealt; copied into every damage call.
struct DamageOptions {
    float Damage = 0.0f;
    bool AlwaysKnockback = false;
    float KnockbackDistance = 0.0f;
    bool CanBeBlocked = false;
    bool CanBeReflected = false;
    bool IgnoreLifeSteal = false;
    bool CanCauseCriticalStrikes = false;
    bool IgnoresArmor = false;
    bool CanKill = false;
    bool TriggerTakeDamageSound = false;
    float KnockbackHeight = 0.0f;
    bool IsFromProjectile = false;
    bool IgnoreEventCalls = false;
    Platform::Vector3 DamageSource;
    bool PlayDamageGfx = false;
    bool IsReflectDamage = false;
    bool DisableDamageMultiplier = false;
    Unit::DamageOrigin DamageOrigin = Unit::DamageOrigin::SKILL;
    // Damage factor of a player-against-player critical hit; 0 means 2.
    float MultiplayerCriticalMultiplier = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit
