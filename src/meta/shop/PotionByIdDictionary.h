#pragma once

#include "core/collections/SerializableDictionary.h"
#include "meta/shop/PotionAsset.h"

namespace Corvane::Potions {

// Authoring table: potions by id. No field holds it; the potion catalogue is a list.
using PotionByIdDictionary = SerializableDictionary<int, PotionAsset>;

}  // namespace Corvane::Potions
