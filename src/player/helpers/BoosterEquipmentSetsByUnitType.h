#pragma once

#include "core/collections/SerializableDictionary.h"
#include "items/UnitType.h"
#include "player/helpers/BoosterEquipmentSets.h"

namespace Corvane::Players {

// Authoring table: the equipment sets a booster shows for each exact unit type. No run-time rule reads it.
using BoosterEquipmentSetsByUnitType = SerializableDictionary<Units::UnitType, BoosterEquipmentSets>;

}  // namespace Corvane::Players
