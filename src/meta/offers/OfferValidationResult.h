#pragma once

#include <cstdint>

namespace Corvane::Offer {

// The verdict on an offer for a player at a time.
enum class OfferValidationResult : std::int32_t {
    EverythingOk = 0,
    OfferAlreadyBought = 1,
    OfferNotAvailable = 2,
    OfferDontExist = 3,
};

}  // namespace Corvane::Offer
