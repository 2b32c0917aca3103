#pragma once

#include "units/core/passives/PassiveSkillTrigger.h"

namespace Corvane::Gameplay::Unit::Passives {

// The numbers of one passive skill kind, computed from its record by PassiveSkillUtil.
struct RemoveAttributeEffectsPassiSkillHolder {
    PassiveSkillTrigger Trigger = PassiveSkillTrigger::Constant;
    float Threshold = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Passives
