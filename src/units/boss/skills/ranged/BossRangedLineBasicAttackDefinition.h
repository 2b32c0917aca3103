#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Archer's straight shot (basic attack and aimed line attack): the line projectile template, the
// flight length (AttackRange), the hit circle (DamageRadius) and, for the basic attack only, its own
// component id offset.
class BossRangedLineBasicAttackDefinition final : public BossSkillDefinition {
public:
    int LineProjectileId = 0;
    BasicBossSkillDamageSettings DamageSettings;
    int AditionalComponentId = 0;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
