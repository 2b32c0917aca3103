#pragma once

#include "core/collections/SerializableDictionary.h"
#include "meta/shop/PotionAsset.h"

namespace Corvane::Potions {

// The consumables by id, authored beside the consumable list as parallel key and value lists; every
// consumable the shop sells is a potion.
using ConsumablesByIdDictionary = SerializableDictionary<int, PotionAsset>;

}  // namespace Corvane::Potions
