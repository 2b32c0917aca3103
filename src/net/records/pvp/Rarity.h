#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO::Multiplayer {

// Rarity of chests, minions and formations; ordered, no member is 0. The names are part of
// asset and text keys.
enum class Rarity : std::int32_t {
    Common = 1,
    Uncommon = 10,
    Rare = 20,
    Epic = 30,
};

using RarityFormatter = Wire::Formatter<Rarity>;

}  // namespace POCO::Multiplayer
