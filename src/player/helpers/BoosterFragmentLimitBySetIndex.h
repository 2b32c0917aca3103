#pragma once

#include "core/collections/SerializableDictionary.h"

namespace Corvane::Players {

// Authoring table: a booster's fragment limit by equipment set index. No run-time rule reads it.
using BoosterFragmentLimitBySetIndex = SerializableDictionary<int, int>;

}  // namespace Corvane::Players
