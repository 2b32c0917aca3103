#pragma once

#include "core/collections/SerializableDictionary.h"
#include "items/minerals/MineralListWrapper.h"
#include "items/minerals/MineralType.h"

namespace Corvane::Minerals {

// The minerals of each kind, stored as parallel key and value lists.
using MineralByTypeDictionary = SerializableDictionary<MineralType, MineralListWrapper>;

}  // namespace Corvane::Minerals
