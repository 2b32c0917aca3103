#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A chain lightning: the reach of the first leaps from the boss (AttackRange, scaled by the boss's
// size) and the damage of each leap; the line effect drawn per leap with its two widths; the seconds
// between two leap generations; the most first leaps; the reach of the later leaps (not scaled) and
// the most units one chain may hit.
class BossMageChainLightningDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    int LightningId = 0;
    float StartWidth = 0.0f;
    float EndWidth = 0.0f;
    float JumpInterval = 0.0f;
    int MaxInitialLightningCount = 1;
    float JumpRange = 0.0f;
    int AlltimeMaxJumps = 1;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
