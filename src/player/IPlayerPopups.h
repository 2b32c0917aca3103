#pragma once

#include <string>
#include <vector>

#include "items/equipment/InventoryItem.h"
#include "net/records/levels/LevelRankingReward.h"
#include "net/service/RequestCallback.h"

namespace Corvane::Players {

// The popups and the warning line of the interface, as the player's own operations open them (the
// inventory expansion, the overloaded items, the ranked rewards). The interface layer above installs
// the implementation in Current. Every open returns the popup's id, 0 when none opened (nothing
// installed, or the interface refused it); a caller treats 0 as a popup closed without a
// confirmation, so no operation waits on a popup that never opened. Answers go through
// RequestCallback: a button whose target is gone does nothing. The receiver of an answer closes
// the popup with ClosePopup.
class IPlayerPopups {
public:
    using PopupResult = Network::Service::RequestCallback<bool, int>;

    virtual ~IPlayerPopups() = default;

    // One button; `buttonText` is a text, not a key.
    virtual int OpenSimplePopup(PopupResult callback, const std::string& title, const std::string& text,
                                const std::string& buttonText) = 0;
    // Two buttons; the button labels are localisation keys.
    virtual int OpenConfirmPopup(PopupResult callback, const std::string& title, const std::string& text,
                                 const std::string& confirmButtonKeyLabel, const std::string& cancelButtonKeyLabel) = 0;
    // Two buttons with the price and the VIP points it earns, both as decimal texts.
    virtual int OpenConfirmPricePopup(PopupResult callback, const std::string& title, const std::string& text,
                                      const std::string& confirmButtonKeyLabel,
                                      const std::string& cancelButtonKeyLabel, const std::string& priceLabel,
                                      const std::string& vipPointsLabel) = 0;
    // The hard-currency shop with a text.
    virtual int OpenRubiesPopup(PopupResult callback, const std::string& text) = 0;
    // The items a reward brought that do not fit, for the player to settle.
    virtual int OpenInventoryFullPopup(PopupResult callback,
                                       const std::vector<Units::Items::InventoryItem>& pendingItems) = 0;
    // The rewards of the last ranked season; the reward may be null (no reward for that position).
    virtual int OpenRankedRewardsPopup(PopupResult callback,
                                       const std::shared_ptr<POCO::Ranking::LevelRankingReward>& rewards) = 0;
    virtual void ClosePopup(int popupId) = 0;
    // A transient text in the warning line.
    virtual void Warning(const std::string& text, float duration, bool skipAnimation) = 0;

    static inline IPlayerPopups* Current = nullptr;
};

}  // namespace Corvane::Players
