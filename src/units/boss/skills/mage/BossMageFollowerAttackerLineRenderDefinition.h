#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// An effect travelling with the boss for Duration seconds: every CheckInterval seconds it lists the
// enemies within AttackRange of the boss, and about every DamageInterval seconds (0.8 to 1.2 of it)
// it strikes the next of them by Damage, with a LineRenderId line of width LineRadius coming down
// from 10 units up within DamageRadius of the boss. The times are divided by the attack speed.
class BossMageFollowerAttackerLineRenderDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    int AreaGfxId = 0;
    int LineRenderId = 0;
    float Duration = 0.0f;
    float CheckInterval = 0.0f;
    float DamageInterval = 0.0f;
    float LineRadius = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
