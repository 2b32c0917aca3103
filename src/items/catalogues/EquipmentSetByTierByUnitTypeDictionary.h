#pragma once

#include "core/collections/SerializableDictionary.h"
#include "items/UnitType.h"
#include "items/catalogues/EquipmentSetByTierDictionary.h"

namespace Corvane::Units::Items {

// Authoring table: the sets of each tier for each exact unit type. No run-time rule reads it.
using EquipmentSetByTierByUnitTypeDictionary = SerializableDictionary<UnitType, EquipmentSetByTierDictionary>;

}  // namespace Corvane::Units::Items
