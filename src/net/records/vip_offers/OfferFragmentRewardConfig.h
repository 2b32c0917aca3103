#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace POCO::Offer {

// The full fragment count of an equipment recipe.
struct OfferFragmentRewardConfig {
    std::int32_t ItemId = 0;

    static constexpr auto WireKeys = Wire::Keys<OfferFragmentRewardConfig>(
        Wire::Key<0>(&OfferFragmentRewardConfig::ItemId, "ItemId"));
};

using OfferFragmentRewardConfigFormatter = Wire::Formatter<OfferFragmentRewardConfig>;

}  // namespace POCO::Offer
