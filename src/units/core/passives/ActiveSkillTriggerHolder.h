#pragma once

#include <string>

#include "units/core/passives/PassiveSkillTrigger.h"

namespace Corvane::Gameplay::Unit::Passives {

// The numbers of one passive skill kind, computed from its record by PassiveSkillUtil.
struct ActiveSkillTriggerHolder {
    PassiveSkillTrigger Trigger = PassiveSkillTrigger::Constant;
    std::string ActiveSkill;
};

}  // namespace Corvane::Gameplay::Unit::Passives
