#pragma once

#include "core/collections/SerializableDictionary.h"
#include "items/UnitType.h"
#include "items/catalogues/EquipmentPrefabHolder.h"

namespace Corvane::Units::Items {

// The model holder of a piece per unit type; looked up by exact unit-type equality, so a definition
// holds one entry per concrete unit type that can wear it, weapon specialisation included.
using RaceEquipmentDictionary = SerializableDictionary<UnitType, EquipmentPrefabHolder>;

}  // namespace Corvane::Units::Items
