/*
 * Joins the parts of an offer's reward, reached from OfferConfig::Rewards. Currencies and loot are
 * single nested records, potions and chests are arrays.
 */
#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/shop/OfferChest.h"
#include "net/records/vip_offers/OfferCurrencyRewardConfig.h"
#include "net/records/vip_offers/OfferLootRewardConfig.h"
#include "net/records/vip_offers/OfferRewardQuantityConfig.h"

namespace POCO::Offer {

// The whole reward of one offer.
struct OfferRewardConfig {
    // Null until set, as is Loot, so a reader checks each pointer before following it.
    std::shared_ptr<OfferCurrencyRewardConfig> Currencies;
    std::shared_ptr<OfferLootRewardConfig> Loot;
    Wire::Array<std::shared_ptr<OfferRewardQuantityConfig>> Potions;
    // The chest record comes from the Multiplayer namespace, unlike the other parts.
    Wire::Array<std::shared_ptr<Multiplayer::OfferChest>> MultiplayerChests;

    static constexpr auto WireKeys = Wire::Keys<OfferRewardConfig>(
        Wire::Key<0>(&OfferRewardConfig::Currencies, "Currencies"),
        Wire::Key<1>(&OfferRewardConfig::Loot, "Loot"),
        Wire::Key<2>(&OfferRewardConfig::Potions, "Potions"),
        Wire::Key<3>(&OfferRewardConfig::MultiplayerChests, "MultiplayerChests"));
};

using OfferRewardConfigFormatter = Wire::Formatter<OfferRewardConfig>;

}  // namespace POCO::Offer
