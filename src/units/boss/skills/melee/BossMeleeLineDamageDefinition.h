#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The settings of the Warrior's forward strike: the line gizmo's length (also the AI's approach
// distance), the damage, and the gizmo's width that is also the radius of the hit circle.
class BossMeleeLineDamageDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
