#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/vip_offers/OfferBoughtData.h"
#include "net/records/vip_offers/OfferTriggersData.h"

namespace POCO::Offer {

// The offer state of the player. An offer is bought when its id stands in OffersBought; OffersBoughtData is
// carried as received.
struct OfferData : Misc::ReturnPackage {
    Wire::List<std::int32_t> OffersBought;
    std::shared_ptr<OfferTriggersData> Triggers;
    Wire::List<std::shared_ptr<OfferBoughtData>> OffersBoughtData;

    static constexpr auto WireKeys = Wire::Keys<OfferData>(
        Wire::Key<0>(&OfferData::OffersBought, "OffersBought"),
        Wire::Key<1>(&OfferData::Triggers, "Triggers"),
        Wire::Key<2>(&OfferData::OffersBoughtData, "OffersBoughtData"));
};

using OfferDataFormatter = Wire::Formatter<OfferData>;

}  // namespace POCO::Offer
