#pragma once

#include <string>
#include <vector>

#include "units/core/entities/AttributeType.h"

namespace Corvane::Gameplay::Unit::Passives {

// One number of a passive skill's catalogue record and how it scales.
struct PassiveSkillParameters {
    float Value = 0.0f;
    AttributeType ValueAttribute = AttributeType::None;
    std::vector<float> MultiplierByRank;
    AttributeType ScalingAttribute = AttributeType::None;
    std::string StringValue;
};

}  // namespace Corvane::Gameplay::Unit::Passives
