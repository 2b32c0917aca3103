/*
 * Carries the offer records as one wire array under key 0; entries are shared pointers, so a
 * reader has to allow for null ones.
 */
#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/vip_offers/OfferConfig.h"

namespace POCO::Offer {

// The offer catalogue.
struct OfferCollection {
    Wire::Array<std::shared_ptr<OfferConfig>> AllOffers;

    static constexpr auto WireKeys = Wire::Keys<OfferCollection>(
        Wire::Key<0>(&OfferCollection::AllOffers, "AllOffers"));
};

using OfferCollectionFormatter = Wire::Formatter<OfferCollection>;

}  // namespace POCO::Offer
