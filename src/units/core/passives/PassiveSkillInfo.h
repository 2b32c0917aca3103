#pragma once

#include <vector>

#include "units/core/passives/PassiveSkillAction.h"
#include "units/core/passives/PassiveSkillParameters.h"
#include "units/core/passives/PassiveSkillTrigger.h"

namespace Corvane::Gameplay::Unit::Passives {

// A passive skill of the catalogue (shared by every boss that learned it: never changed in play).
struct PassiveSkillInfo {
    int Id = 0;
    std::vector<PassiveSkillParameters> Params;
    bool ApplyOnSelf = false;
    PassiveSkillTrigger Trigger = PassiveSkillTrigger::Constant;
    PassiveSkillAction Action = PassiveSkillAction::IncreaseAttribute;
};

}  // namespace Corvane::Gameplay::Unit::Passives
