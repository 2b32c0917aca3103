#pragma once

#include "units/core/effects/StunEffect.h"
#include "units/core/passives/PassiveSkillTrigger.h"

namespace Corvane::Gameplay::Unit::Passives {

// The stun a passive skill puts on the unit it hits.
struct StunPassiveSkillHolder {
    StunEffect Stun{};
    PassiveSkillTrigger Trigger = PassiveSkillTrigger::Constant;
};

}  // namespace Corvane::Gameplay::Unit::Passives
