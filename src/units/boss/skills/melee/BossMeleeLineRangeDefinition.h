#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Warrior's shock wave: its travel length and hit, the seconds it travels (not scaled by the
// attack speed) and the seconds between two hit checks of one wave.
class BossMeleeLineRangeDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    float Duration = 0.0f;
    float CheckCollisionInterval = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
