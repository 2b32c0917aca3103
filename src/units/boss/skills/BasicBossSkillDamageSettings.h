#pragma once

#include "units/core/combat/DamageOptions.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// Reach and hit of a damaging boss skill. AttackRange and DamageRadius are scaled once by the boss's
// size when the skill is set up, on the boss's own copy.
struct BasicBossSkillDamageSettings {
    float AttackRange = 0.0f;
    float Damage = 0.0f;
    float DamageRadius = 0.0f;
    Unit::DamageOptions DamageOptions;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
