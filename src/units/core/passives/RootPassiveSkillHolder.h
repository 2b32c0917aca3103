#pragma once

#include "units/core/effects/RootEffect.h"
#include "units/core/passives/PassiveSkillTrigger.h"

namespace Corvane::Gameplay::Unit::Passives {

// The root a passive skill puts on the unit it hits.
struct RootPassiveSkillHolder {
    RootEffect Root{};
    PassiveSkillTrigger Trigger = PassiveSkillTrigger::Constant;
};

}  // namespace Corvane::Gameplay::Unit::Passives
