#pragma once

namespace Corvane::UI {

// What the popup handler hands the free-tickets popup when it opens: how many tickets the player was
// given. The shop's popup implements it beside its popup base.
class ITicketQuantityPopup {
public:
    virtual ~ITicketQuantityPopup() = default;
    virtual void Setup(int ticketQuantity) = 0;
};

}  // namespace Corvane::UI
