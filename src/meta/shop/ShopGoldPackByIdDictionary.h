#pragma once

#include "core/collections/SerializableDictionary.h"
#include "meta/shop/ShopGoldPackAsset.h"

namespace Corvane::Shop {

// The gold packs by id, authored beside the pack list as parallel key and value lists.
using ShopGoldPackByIdDictionary = SerializableDictionary<int, ShopGoldPackAsset>;

}  // namespace Corvane::Shop
