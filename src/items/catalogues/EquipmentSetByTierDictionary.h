#pragma once

#include "core/collections/SerializableDictionary.h"
#include "items/EquipmentTier.h"
#include "items/catalogues/EquipmentSetList.h"

namespace Corvane::Units::Items {

// Authoring table: the sets of each tier. No run-time rule reads it.
using EquipmentSetByTierDictionary = SerializableDictionary<EquipmentTier, EquipmentSetList>;

}  // namespace Corvane::Units::Items
