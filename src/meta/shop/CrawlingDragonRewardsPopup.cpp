/*
 * Writes the ticket quantity into the popup's label as plain digits, so 5 shows as "5"; without a
 * label the call changes nothing.
 */
#include "meta/shop/CrawlingDragonRewardsPopup.h"

#include <string>

#include "platform/engine/CloneMap.h"

namespace Corvane::Shop {

void CrawlingDragonRewardsPopup::Setup(int ticketQuantity) {
    if (Platform::UI::Label* label = TicketQuantityLabel.Get()) label->SetText(std::to_string(ticketQuantity));
}

void CrawlingDragonRewardsPopup::RemapReferences(const Platform::CloneMap& map) {
    UI::GenericConfirmationPopup::RemapReferences(map);
    TicketQuantityLabel = map.Map(TicketQuantityLabel);
}

}  // namespace Corvane::Shop
