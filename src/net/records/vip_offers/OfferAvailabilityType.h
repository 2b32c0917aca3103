#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO::Offer {

// The rule that decides when an offer is on sale.
enum class OfferAvailabilityType : std::int32_t {
    AbsoluteTimeSpan = 0,
    FinishedShopTutorial = 1,
    Permanent = 2,
    FinishedItemSkinsTutorial = 3,
};

using OfferAvailabilityTypeFormatter = Wire::Formatter<OfferAvailabilityType>;

}  // namespace POCO::Offer
