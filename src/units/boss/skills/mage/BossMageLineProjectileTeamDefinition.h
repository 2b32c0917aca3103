#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"
#include "units/core/effects/TeamEffect.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Mage's turning shot: its flight length (AttackRange), hit circle (DamageRadius), the line
// projectile template and the team effect given to each enemy it hurts and does not kill.
class BossMageLineProjectileTeamDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    int LineProjectileId = 0;
    Unit::TeamEffect TeamEffect;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
