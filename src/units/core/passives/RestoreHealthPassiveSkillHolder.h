#pragma once

#include "units/core/passives/PassiveSkillTrigger.h"

namespace Corvane::Gameplay::Unit::Passives {

// The numbers of one passive skill kind, computed from its record by PassiveSkillUtil.
struct RestoreHealthPassiveSkillHolder {
    PassiveSkillTrigger Trigger = PassiveSkillTrigger::Constant;
    float HealthToAdd = 0.0f;
    float Chance = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Passives
