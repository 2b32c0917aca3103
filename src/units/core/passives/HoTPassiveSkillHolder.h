#pragma once

#include "units/core/effects/HoTEffect.h"
#include "units/core/passives/PassiveSkillTrigger.h"

namespace Corvane::Gameplay::Unit::Passives {

// The healing over time a passive skill puts on its owner.
struct HoTPassiveSkillHolder {
    HoTEffect HoT{};
    PassiveSkillTrigger Trigger = PassiveSkillTrigger::Constant;
};

}  // namespace Corvane::Gameplay::Unit::Passives
