#pragma once

#include "units/core/effects/SlowEffect.h"
#include "units/core/passives/PassiveSkillTrigger.h"

namespace Corvane::Gameplay::Unit::Passives {

// The slow a passive skill puts on the unit it hits or on its attacker.
struct SlowPassiveSkillHolder {
    SlowEffect Slow{};
    PassiveSkillTrigger Trigger = PassiveSkillTrigger::Constant;
};

}  // namespace Corvane::Gameplay::Unit::Passives
