#pragma once

#include "units/core/entities/AttributeType.h"
#include "units/core/passives/PassiveSkillTrigger.h"

namespace Corvane::Gameplay::Unit::Passives {

// The numbers of one passive skill kind, computed from its record by PassiveSkillUtil.
struct IncreaseAttributePassiSkillHolder {
    AttributeType Attribute = AttributeType::None;
    PassiveSkillTrigger Trigger = PassiveSkillTrigger::Constant;
    float ValueToAdd = 0.0f;
    float Threshold = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Passives
