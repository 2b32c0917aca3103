#pragma once

#include "core/collections/SerializableDictionary.h"
#include "player/helpers/BoosterFragmentLimitBySetIndex.h"

namespace Corvane::Players {

// Authoring table: the fragment limits by set index, for each tier. No run-time rule reads it.
using BoosterFragmentLimitByTierBySetIndex = SerializableDictionary<int, BoosterFragmentLimitBySetIndex>;

}  // namespace Corvane::Players
