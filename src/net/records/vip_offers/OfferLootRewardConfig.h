/*
 * Groups an offer's loot by kind, one wire array per kind under keys 0 to 6. Five of the arrays
 * hold the same id-and-quantity record, so the key an entry arrives under is what tells a trinket
 * from a mineral. Items and fragments have records of their own.
 */
#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/vip_offers/OfferFragmentRewardConfig.h"
#include "net/records/vip_offers/OfferItemRewardConfig.h"
#include "net/records/vip_offers/OfferRewardQuantityConfig.h"

namespace POCO::Offer {

// The loot of an offer.
struct OfferLootRewardConfig {
    Wire::Array<std::shared_ptr<OfferRewardQuantityConfig>> DynamicBoosters;
    Wire::Array<std::shared_ptr<OfferRewardQuantityConfig>> Trinkets;
    Wire::Array<std::shared_ptr<OfferRewardQuantityConfig>> Minerals;
    Wire::Array<std::shared_ptr<OfferRewardQuantityConfig>> MineralsFragments;
    Wire::Array<std::shared_ptr<OfferItemRewardConfig>> Items;
    // Entries carry an item id and no quantity, since each stands for the full fragment count of
    // its recipe.
    Wire::Array<std::shared_ptr<OfferFragmentRewardConfig>> Fragments;
    Wire::Array<std::shared_ptr<OfferRewardQuantityConfig>> StaticShopBoosters;

    // Swapping two of the five like-typed members here would compile and misfile the loot.
    static constexpr auto WireKeys = Wire::Keys<OfferLootRewardConfig>(
        Wire::Key<0>(&OfferLootRewardConfig::DynamicBoosters, "DynamicBoosters"),
        Wire::Key<1>(&OfferLootRewardConfig::Trinkets, "Trinkets"),
        Wire::Key<2>(&OfferLootRewardConfig::Minerals, "Minerals"),
        Wire::Key<3>(&OfferLootRewardConfig::MineralsFragments, "MineralsFragments"),
        Wire::Key<4>(&OfferLootRewardConfig::Items, "Items"),
        Wire::Key<5>(&OfferLootRewardConfig::Fragments, "Fragments"),
        Wire::Key<6>(&OfferLootRewardConfig::StaticShopBoosters, "StaticShopBoosters"));
};

using OfferLootRewardConfigFormatter = Wire::Formatter<OfferLootRewardConfig>;

}  // namespace POCO::Offer
