#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO::Offer {

// Which game mode sells an offer.
enum class OfferType : std::int32_t {
    SinglePlayer = 0,
    Multiplayer = 1,
};

using OfferTypeFormatter = Wire::Formatter<OfferType>;

}  // namespace POCO::Offer
