/*
 * Serves as the common entry for potions, boosters, trinkets and minerals; the record does not say
 * what kind of thing Id names, the array holding it does.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace POCO::Offer {

// An id and a quantity.
struct OfferRewardQuantityConfig {
    std::int32_t Id = 0;
    std::int32_t Quantity = 0;

    static constexpr auto WireKeys = Wire::Keys<OfferRewardQuantityConfig>(
        Wire::Key<0>(&OfferRewardQuantityConfig::Id, "Id"),
        Wire::Key<1>(&OfferRewardQuantityConfig::Quantity, "Quantity"));
};

using OfferRewardQuantityConfigFormatter = Wire::Formatter<OfferRewardQuantityConfig>;

}  // namespace POCO::Offer
