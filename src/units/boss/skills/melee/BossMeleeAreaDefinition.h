#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The settings of the Warrior's one-hit area strikes (around the boss, or a forward strike).
class BossMeleeAreaDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;

};

}  // namespace Corvane::Gameplay::Unit::BossSkills
