#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Archer's ring of bombs: the bomb's unique id, how many, their warning and self-trigger times,
// the ring's distance from the boss (not scaled by it) and a bomb's blast; AttackRange is the AI's
// approach.
class BossRangedPlaceBombCircleAttackDefinition final : public BossSkillDefinition {
public:
    int BombId = 0;
    int BombQuantity = 0;
    float BombWarmupTime = 0.0f;
    float BombLifeTime = 0.0f;
    float CicleRadius = 0.0f;
    BasicBossSkillDamageSettings DamageSettings;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
