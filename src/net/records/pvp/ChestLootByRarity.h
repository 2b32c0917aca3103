#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/pvp/ConfigByRarity.h"
#include "net/records/pvp/MinionSkin.h"

namespace POCO::Multiplayer {

// The loot table of a chest kind (ChestUtil::TotalQuantity counts its items).
struct ChestLootByRarity {
    std::int32_t Coins = 0;
    std::int32_t FormationsQuantity = 0;
    Wire::List<std::shared_ptr<POCO::Multiplayer::ConfigByRarity>> ConfigByRarity;
    Wire::List<std::shared_ptr<POCO::Multiplayer::MinionSkin>> MinionSkins;
    // The item count once summed, negative until then: held in memory only, never on the wire nor
    // in configuration data.
    mutable std::int32_t _totalQuantity = -1;

    static constexpr auto WireKeys = Wire::Keys<ChestLootByRarity>(
        Wire::Key<0>(&ChestLootByRarity::Coins, "Coins"),
        Wire::Key<1>(&ChestLootByRarity::FormationsQuantity, "FormationsQuantity"),
        Wire::Key<2>(&ChestLootByRarity::ConfigByRarity, "ConfigByRarity"),
        Wire::Key<3>(&ChestLootByRarity::MinionSkins, "MinionSkins"));
};

using ChestLootByRarityFormatter = Wire::Formatter<ChestLootByRarity>;

}  // namespace POCO::Multiplayer
