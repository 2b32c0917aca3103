/*
 * Pairs one item id with a list of mineral numbers.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace POCO::Offer {

// An equipment piece with a fixed alloy.
struct OfferItemRewardConfig {
    std::int32_t ItemId = 0;
    // Bare numbers in a list, unlike OfferLootRewardConfig::Minerals, whose entries pair an id
    // with a quantity.
    Wire::List<std::int32_t> Minerals;

    static constexpr auto WireKeys = Wire::Keys<OfferItemRewardConfig>(
        Wire::Key<0>(&OfferItemRewardConfig::ItemId, "ItemId"),
        Wire::Key<1>(&OfferItemRewardConfig::Minerals, "Minerals"));
};

using OfferItemRewardConfigFormatter = Wire::Formatter<OfferItemRewardConfig>;

}  // namespace POCO::Offer
