#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Archer's bombing dash: its length and aim (AttackRange), a bomb's trigger and blast
// (DamageRadius, Damage), how long a triggered bomb warns, after how long it triggers by itself (0 or
// less: never), the spacing that sets how many bombs a full dash lays, and the bomb's unique id.
class BossRangedMovePlaceBombAttackDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    float BombWarmupTime = 0.0f;
    float BombLifeTime = 0.0f;
    float BombGap = 0.0f;
    int BombId = 0;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
