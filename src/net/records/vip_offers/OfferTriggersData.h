#pragma once

#include "net/records/base/ReturnPackage.h"
#include "platform/time/DateTime.h"

namespace POCO::Offer {

// When the tutorial-based offer triggers fired; a time never set is the zero date-time.
struct OfferTriggersData : Misc::ReturnPackage {
    Platform::DateTime ShopTutorialCompletionTime;
    Platform::DateTime ItemSkinsTutorialCompletionTime;

    static constexpr auto WireKeys = Wire::Keys<OfferTriggersData>(
        Wire::Key<0>(&OfferTriggersData::ShopTutorialCompletionTime, "ShopTutorialCompletionTime"),
        Wire::Key<1>(&OfferTriggersData::ItemSkinsTutorialCompletionTime, "ItemSkinsTutorialCompletionTime"));
};

using OfferTriggersDataFormatter = Wire::Formatter<OfferTriggersData>;

}  // namespace POCO::Offer
