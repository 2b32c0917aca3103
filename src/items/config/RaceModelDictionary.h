#pragma once

#include <string>

#include "core/collections/SerializableDictionary.h"
#include "items/UnitType.h"

namespace Corvane::Units::Items {

// A model asset's name for each exact unit type, stored as parallel key and value lists.
using RaceModelDictionary = SerializableDictionary<UnitType, std::string>;

}  // namespace Corvane::Units::Items
