#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Warrior's single blink: the reach and the strike, the warm-up from the blink to the strike at
// attack speed 1 and the effect played where the boss strikes.
class BossMeleeBlinkAttackDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    float DamageWarmupTime = 0.0f;
    int AttackGfxId = 0;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
