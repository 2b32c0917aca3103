#pragma once

#include "units/core/entities/AttributeType.h"

namespace Corvane::Gameplay::Unit {

// A share of another unit's attribute (summons): 0.5 is half.
struct AttributePercentageWrapper {
    AttributeType Type = AttributeType::None;
    float Percentage = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit
