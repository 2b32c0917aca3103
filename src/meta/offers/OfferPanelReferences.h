#pragma once

#include <memory>
#include <vector>

#include "meta/offers/OfferMainPanelReferences.h"
#include "meta/offers/OfferMenuItemsReference.h"
#include "net/records/vip_offers/OfferConfig.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Offer::GUI {

class OfferMenuItem;

// What the offers tab shows: its large view, its menu of tiles, the selected offer and every tile
// made so far (they are reused by later fillings; the array grows and never shrinks).
struct OfferPanelReferences {
    OfferMainPanelReferences MainPanelReferences;
    OfferMenuItemsReference MenuItemsReference;
    std::shared_ptr<POCO::Offer::OfferConfig> SelectedOfferConfig;
    std::vector<Platform::ObjectRef<OfferMenuItem>> AllMenuItems;
};

}  // namespace Corvane::Offer::GUI
