#pragma once

#include <memory>
#include <vector>

#include "net/service/IPopupOpener.h"
#include "platform/engine/ObjectRef.h"
#include "player/IPlayerPopups.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"

namespace Corvane::App {

// The player's popups on the interface's popup handler and warning line. Each open that the
// handler takes gets an id at once (the popup itself may come a frame later, from its bundle); a
// close asked before the popup has arrived closes it as soon as it does. An open the handler
// refuses, or one made with no handler, answers 0.
//
// Lifetime contract: the popups' buttons reach this adapter only through a weak handle of its table,
// so a popup that outlives the adapter answers nothing.
class PlayerPopups : public Players::IPlayerPopups, public Network::Service::IPopupOpener {
public:
    // The same callback for the player's popups and the request pipeline's.
    using PopupResult = Players::IPlayerPopups::PopupResult;

    PlayerPopups();

    int OpenSimplePopup(PopupResult callback, const std::string& title, const std::string& text,
                        const std::string& buttonText) override;
    int OpenConfirmPopup(PopupResult callback, const std::string& title, const std::string& text,
                         const std::string& confirmButtonKeyLabel, const std::string& cancelButtonKeyLabel) override;
    int OpenConfirmPricePopup(PopupResult callback, const std::string& title, const std::string& text,
                              const std::string& confirmButtonKeyLabel, const std::string& cancelButtonKeyLabel,
                              const std::string& priceLabel, const std::string& vipPointsLabel) override;
    int OpenRubiesPopup(PopupResult callback, const std::string& text) override;
    int OpenInventoryFullPopup(PopupResult callback,
                               const std::vector<Units::Items::InventoryItem>& pendingItems) override;
    int OpenRankedRewardsPopup(PopupResult callback,
                               const std::shared_ptr<POCO::Ranking::LevelRankingReward>& rewards) override;
    // The request pipeline's one-button popup: an error popup opens above all others, and without the
    // can-open check, so that a popup already up cannot hide it.
    int OpenSimplePopup(PopupResult callback, const std::string& title, const std::string& text, const std::string& buttonText,
                        const std::string& soundGroup, bool forceAboveAll, bool checkCanOpen) override;
    // Closes a popup of either kind.
    void ClosePopup(int popupId) override;
    void Warning(const std::string& text, float duration, bool skipAnimation) override;

    // The popup behind an id, once it has arrived and while it lives.
    UI::GenericConfirmationPopup* PopupOf(int popupId) const;

private:
    struct Entry {
        int Id = 0;
        bool Arrived = false;
        bool CloseAsked = false;
        Platform::ObjectRef<UI::GenericConfirmationPopup> Popup;
    };
    struct Table {
        std::vector<Entry> Entries;
        int NextId = 1;
        Entry* Find(int id);
        void Forget(int id);
    };
    using Opener = std::function<void(UI::PopupHandler&, UI::PopupHandler::PopupResult, UI::PopupHandler::PopupAction)>;

    // Opens through `open` and answers the id, or 0 when nothing will open.
    int Open(PopupResult callback, const Opener& open, bool checkCanOpen = true);

    std::shared_ptr<Table> _table;
};

}  // namespace Corvane::App
