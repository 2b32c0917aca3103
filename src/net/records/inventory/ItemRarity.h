#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO {

// Rarity of equipment and materials; Any stands for every rarity in a filter.
enum class ItemRarity : std::int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythical = 5,
    Heirloom = 6,
    Any = 7,
};

using ItemRarityFormatter = Wire::Formatter<ItemRarity>;

}  // namespace POCO
