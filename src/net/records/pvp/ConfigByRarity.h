#pragma once

#include <cstdint>

#include "net/records/base/Record.h"
#include "net/records/pvp/Rarity.h"

namespace POCO::Multiplayer {

// One row of a chest kind's loot table: how many items of a rarity.
struct ConfigByRarity {
    POCO::Multiplayer::Rarity Rarity{};
    std::int32_t Quantity = 0;

    static constexpr auto WireKeys = Wire::Keys<ConfigByRarity>(
        Wire::Key<0>(&ConfigByRarity::Rarity, "Rarity"),
        Wire::Key<1>(&ConfigByRarity::Quantity, "Quantity"));
};

using ConfigByRarityFormatter = Wire::Formatter<ConfigByRarity>;

}  // namespace POCO::Multiplayer
