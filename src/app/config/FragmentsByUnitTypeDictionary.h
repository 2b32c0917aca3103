#pragma once

#include "app/config/FragmentList.h"
#include "core/collections/SerializableDictionary.h"
#include "items/UnitType.h"

namespace Corvane::Configuration {

// Recipe fragments per unit type, stored as {"keys": [unit types], "values": [{"Fragments": [...]}]}:
// a form of the tutorial rewards' format that no rule reads.
using FragmentsByUnitTypeDictionary = SerializableDictionary<Units::UnitType, FragmentList>;

}  // namespace Corvane::Configuration
