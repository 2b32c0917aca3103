/*
 * Describes a cage on sale by its base price, a float for price growth by league and the loot of
 * its chest.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/pvp/ChestLootByRarity.h"

namespace POCO::Multiplayer {

// A chest cage of the player-against-player shop.
struct ShopCage {
    std::int32_t Id = 0;
    std::int32_t HardCurrencyBasePrice = 0;
    float PriceGrowthByLeague = 0.0f;
    // Null until it is set or read, so check it before use; OfferChest points to the same kind of
    // loot record.
    std::shared_ptr<ChestLootByRarity> ChestConfig;

    static constexpr auto WireKeys = Wire::Keys<ShopCage>(
        Wire::Key<0>(&ShopCage::Id, "Id"),
        Wire::Key<1>(&ShopCage::HardCurrencyBasePrice, "HardCurrencyBasePrice"),
        Wire::Key<2>(&ShopCage::PriceGrowthByLeague, "PriceGrowthByLeague"),
        Wire::Key<3>(&ShopCage::ChestConfig, "ChestConfig"));
};

using ShopCageFormatter = Wire::Formatter<ShopCage>;

}  // namespace POCO::Multiplayer
