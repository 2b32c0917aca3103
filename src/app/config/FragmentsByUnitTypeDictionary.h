#pragma once

#include <vector>

#include "app/config/FragmentLocal.h"
#include "core/collections/SerializableDictionary.h"
#include "items/UnitType.h"

namespace Corvane::Configuration {

// Recipe fragments per unit type, stored as {"keys": [unit types], "values": [[fragments]]}: a form
// of the tutorial rewards' format that no rule reads.
using FragmentsByUnitTypeDictionary = SerializableDictionary<Units::UnitType, std::vector<FragmentLocal>>;

}  // namespace Corvane::Configuration
