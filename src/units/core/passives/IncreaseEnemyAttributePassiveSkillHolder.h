#pragma once

#include "units/core/effects/ReparentedGFX.h"
#include "units/core/passives/PassiveSkillParameters.h"
#include "units/core/passives/PassiveSkillTrigger.h"

namespace Corvane::Gameplay::Unit::Passives {

// The numbers of one passive skill kind, computed from its record by PassiveSkillUtil.
struct IncreaseEnemyAttributePassiveSkillHolder {
    PassiveSkillTrigger Trigger = PassiveSkillTrigger::Constant;
    // ValueAttribute is the attribute changed, Value the percentage of the damage.
    PassiveSkillParameters AttributeParameters;
    PassiveSkillParameters Threshold;
    ReparentedGFX Gfx;
    int SkillLevel = 0;
    int SkillRank = 0;
    float Chance = 1.0f;
};

}  // namespace Corvane::Gameplay::Unit::Passives
