#pragma once

#include <cstdint>
#include <vector>

#include "core/collections/SerializableDictionary.h"
#include "items/UnitType.h"

namespace Corvane::Configuration {

// Fragment ids per unit type, stored as {"keys": [unit types], "values": [[ids]]}: a form of the
// tutorial rewards' format that no rule reads.
using FragmentsIdsRewardsByUnitTypeDictionary = SerializableDictionary<Units::UnitType, std::vector<std::int32_t>>;

}  // namespace Corvane::Configuration
