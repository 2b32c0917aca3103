#pragma once

#include "core/collections/SerializableDictionary.h"
#include "items/minerals/MineralAsset.h"

namespace Corvane::Minerals {

// Minerals by id, stored as parallel key and value lists.
using MineralByIdDictionary = SerializableDictionary<int, MineralAsset>;

}  // namespace Corvane::Minerals
