#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The settings of the Warrior's hit around itself: the AI's approach distance, the damage and the
// radius of the hit around the boss.
class BossMeleeDamageAroundDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
