#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A lasting area on the aimed point: every DamageInterval seconds for Duration seconds (both divided
// by the attack speed) it hurts the enemies within DamageRadius by Damage, and the boss regains
// LifeStealPercentage (a plain factor: 0.3 is 30 %) of each hit's damage. LoopGfxId plays on it.
class BossMageAoEContinuousDamageStealAttackDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    int LoopGfxId = 0;
    float LifeStealPercentage = 0.0f;
    float Duration = 0.0f;
    float DamageInterval = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
