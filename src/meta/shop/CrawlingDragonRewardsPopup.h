#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/ITicketQuantityPopup.h"

namespace Corvane::Shop {

// The lair's popup of the mystery shop's free daily tickets.
class CrawlingDragonRewardsPopup : public UI::GenericConfirmationPopup, public UI::ITicketQuantityPopup {
public:
    Platform::ObjectRef<Platform::UI::Label> TicketQuantityLabel;

    void Setup(int ticketQuantity) override;
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Shop
