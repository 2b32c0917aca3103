#pragma once

#include "units/core/passives/PassiveSkillTrigger.h"

namespace Corvane::Gameplay::Unit::Passives {

// The numbers of one passive skill kind, computed from its record by PassiveSkillUtil.
struct SubtractCooldownPassiveSkillHolder {
    PassiveSkillTrigger Trigger = PassiveSkillTrigger::Constant;
    float Chance = 0.0f;
    float SecondsToSubtract = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Passives
