#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/base/SerializedDateTime.h"

namespace POCO::Offer {

// The fixed sale window of an offer: Start included, End excluded.
struct OfferTimeSpan {
    std::shared_ptr<SerializedDateTime> Start;
    std::shared_ptr<SerializedDateTime> End;

    static constexpr auto WireKeys = Wire::Keys<OfferTimeSpan>(
        Wire::Key<0>(&OfferTimeSpan::Start, "Start"),
        Wire::Key<1>(&OfferTimeSpan::End, "End"));
};

using OfferTimeSpanFormatter = Wire::Formatter<OfferTimeSpan>;

}  // namespace POCO::Offer
