#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Archer's fan: how many line projectiles one cast spreads over the full angle (degrees) in
// front of the boss, their template, flight length (AttackRange) and hit circle (DamageRadius).
class BossRangedConeMultipleLineBasicAttackDefinition final : public BossSkillDefinition {
public:
    int LineProjectileId = 0;
    int ProjectileQuantity = 0;
    float MaxAngle = 70.0f;
    BasicBossSkillDamageSettings DamageSettings;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
