#pragma once

#include "core/collections/SerializableDictionary.h"
#include "items/EquipmentSlot.h"

namespace Corvane::Units::Items {

// Authoring table: an item id by the slot it is worn in. No run-time rule reads it.
using EquipedItemDictionary = SerializableDictionary<EquipmentSlot, int>;

}  // namespace Corvane::Units::Items
