#pragma once

#include <cstdint>

#include "net/records/base/Record.h"
#include "platform/time/DateTime.h"

namespace POCO::Offer {

// One bought offer. Keys 2 and 3 are reserved: always nil when written, skipped whatever they hold.
struct OfferBoughtData {
    std::int32_t OfferId = 0;
    Platform::DateTime BuyTime;
    Wire::Reserved Reserved2;
    Wire::Reserved Reserved3;

    static constexpr auto WireKeys = Wire::Keys<OfferBoughtData>(
        Wire::Key<0>(&OfferBoughtData::OfferId, "OfferId"),
        Wire::Key<1>(&OfferBoughtData::BuyTime, "BuyTime"),
        Wire::Key<2>(&OfferBoughtData::Reserved2, "Reserved2"),
        Wire::Key<3>(&OfferBoughtData::Reserved3, "Reserved3"));
};

using OfferBoughtDataFormatter = Wire::Formatter<OfferBoughtData>;

}  // namespace POCO::Offer
