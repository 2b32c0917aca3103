/*
 * Holds four plain amounts that travel under keys 0 to 3. They share one type, so crossing two
 * members in WireKeys still compiles and hands, say, soft currency over as hard currency; an
 * amount left unset stays 0.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace POCO::Offer {

// Currencies, experience and VIP points of an offer.
struct OfferCurrencyRewardConfig {
    std::int32_t HardCurrency = 0;
    std::int32_t SoftCurrency = 0;
    std::int32_t Experience = 0;
    std::int32_t VipPoints = 0;

    static constexpr auto WireKeys = Wire::Keys<OfferCurrencyRewardConfig>(
        Wire::Key<0>(&OfferCurrencyRewardConfig::HardCurrency, "HardCurrency"),
        Wire::Key<1>(&OfferCurrencyRewardConfig::SoftCurrency, "SoftCurrency"),
        Wire::Key<2>(&OfferCurrencyRewardConfig::Experience, "Experience"),
        Wire::Key<3>(&OfferCurrencyRewardConfig::VipPoints, "VipPoints"));
};

using OfferCurrencyRewardConfigFormatter = Wire::Formatter<OfferCurrencyRewardConfig>;

}  // namespace POCO::Offer
