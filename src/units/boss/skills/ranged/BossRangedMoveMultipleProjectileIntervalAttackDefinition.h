#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Archer's walking volley: flight length and AI approach (AttackRange), hit circle
// (DamageRadius), the channel's length and the wait before the first shot (the upper bound of the
// random waits after it), both seconds at attack speed 1, and the line projectile template.
class BossRangedMoveMultipleProjectileIntervalAttackDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    float Duration = 0.0f;
    float ProjectileInterval = 0.0f;
    int LineProjectileId = 0;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
