#pragma once

#include "units/core/effects/DoTEffect.h"
#include "units/core/passives/PassiveSkillTrigger.h"

namespace Corvane::Gameplay::Unit::Passives {

// The damage over time a passive skill puts on the unit it hits or on its attacker.
struct DoTPassiveSkillHolder {
    DoTEffect DoT{};
    PassiveSkillTrigger Trigger = PassiveSkillTrigger::Constant;
};

}  // namespace Corvane::Gameplay::Unit::Passives
