#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Warrior's charge: its greatest length and the hit around the boss, and the seconds between two
// hit checks at attack speed 1.
class BossMeleeMoveLineDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    float DamageInterval = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
