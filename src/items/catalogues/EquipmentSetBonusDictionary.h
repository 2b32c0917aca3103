#pragma once

#include "core/collections/SerializableDictionary.h"
#include "items/attributes/AttributeEffect.h"

namespace Corvane::Units::Items {

// Authoring table: a set's bonus effect by the number of pieces worn. No run-time rule reads it.
using EquipmentSetBonusDictionary = SerializableDictionary<int, Attributes::AttributeEffect>;

}  // namespace Corvane::Units::Items
