#pragma once

#include "units/core/effects/AttributeEffect.h"
#include "units/core/passives/PassiveSkillTrigger.h"

namespace Corvane::Gameplay::Unit::Passives {

// The attribute change a passive skill puts on its owner or on the other unit of an event.
struct AttributeEffectPassiveSkillHolder {
    PassiveSkillTrigger Trigger = PassiveSkillTrigger::Constant;
    AttributeEffect EffectToApply{};
    bool ApplyOnSelf = false;
};

}  // namespace Corvane::Gameplay::Unit::Passives
