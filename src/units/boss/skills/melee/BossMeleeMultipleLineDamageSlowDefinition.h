#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"
#include "units/core/effects/SlowEffect.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Warrior's combo: the hit of every apply event, the final hit at the end-apply event (its radius
// is not scaled by the boss's size) and the slow the final hit may put on those it does not kill.
class BossMeleeMultipleLineDamageSlowDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    BasicBossSkillDamageSettings LastDamageSettings;
    bool ApplySlow = false;
    SlowEffect SlowToApplyOnLastDamage;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
