#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Mage's orbs: the AI's approach reach (AttackRange), the damage of one orb hit within
// DamageRadius of the boss's chest, the orb holder template and how long the orbs live (seconds).
class BossMageOrbSummonDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    int OrbId = 0;
    float OrbLifeTime = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
