#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"
#include "units/core/effects/SlowEffect.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Mage's homing volley: targets within AttackRange of the boss, at most MaxProjectiles of them,
// each shot flying at ProjectileSpeed times a random factor in [0.5, 1.5); every landing hurts the
// enemies within DamageRadius and slows those it does not kill.
class BossMageMultipleSeekerProjectileDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    float ProjectileSpeed = 1.0f;
    int ProjectileId = 0;
    int MaxProjectiles = 1;
    SlowEffect Slow;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
