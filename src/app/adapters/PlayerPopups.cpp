/*
 * Gives callers integer ids for popups that may still be loading. Open records an entry, passes
 * the handler two callbacks that know the id, and the arrival callback later ties the popup to the
 * entry. ClosePopup and PopupOf then work through that table. The callbacks hold the table weakly,
 * so they do nothing once this object and its table are gone.
 */
#include "app/adapters/PlayerPopups.h"

#include <algorithm>

#include "app/popups/IInventoryFullPopup.h"
#include "app/popups/RankedRewardsPopup.h"
#include "ui/WarningHandler.h"

namespace Corvane::App {

using UI::GenericConfirmationPopup;
using UI::PopupHandler;

PlayerPopups::PlayerPopups() : _table(std::make_shared<Table>()) {}

// The pointer leads into the vector, so it must not be used after an entry is added or forgotten.
PlayerPopups::Entry* PlayerPopups::Table::Find(int id) {
    for (auto& entry : Entries) {
        if (entry.Id == id) return &entry;
    }
    return nullptr;
}

// Arrived is part of the test because an entry still loading has a null popup too, and must stay
// to be found on arrival.
void PlayerPopups::Table::Forget(int id) {
    // Popups destroyed meanwhile go too, so the table never grows with closed popups.
    std::erase_if(Entries, [id](const Entry& e) { return e.Id == id || (e.Arrived && e.Popup.Get() == nullptr); });
}

// Returns 0 when no popup was opened. The opener runs before this returns, which is why the
// methods below can capture their arguments by reference.
int PlayerPopups::Open(PopupResult callback, const Opener& open, bool checkCanOpen) {
    PopupHandler* handler = PopupHandler::Instance();
    if (handler == nullptr || (checkCanOpen && !handler->CanOpenPopup())) return 0;
    const int id = _table->NextId++;
    // Recorded before the opener runs, so that a popup arriving during that very call finds its
    // entry.
    _table->Entries.push_back(Entry{id, false, false, {}});
    std::weak_ptr<Table> weak = _table;

    PopupHandler::PopupResult result = [weak, id, callback = std::move(callback)](bool confirmed, GenericConfirmationPopup*) {
        if (weak.expired()) return;
        callback(confirmed, id);
    };
    PopupHandler::PopupAction arrived = [weak, id](GenericConfirmationPopup* popup) {
        auto table = weak.lock();
        if (table == nullptr) return;
        Entry* entry = table->Find(id);
        if (entry == nullptr) return;
        entry->Arrived = true;
        entry->Popup = popup;
        // ClosePopup was called while the popup was loading; the close is carried out now.
        if (!entry->CloseAsked) return;
        table->Forget(id);
        if (PopupHandler* h = PopupHandler::Instance()) h->ClosePopup(popup);
    };
    const int refusalsBefore = handler->Refusals();
    open(*handler, std::move(result), std::move(arrived));
    // A refusal shows only in the handler's counter: 4 before and 5 after means refused, so the
    // entry goes. An unchanged count keeps the id, whether the popup has arrived or is still
    // loading.
    if (handler->Refusals() != refusalsBefore) {
        _table->Forget(id);
        return 0;
    }
    return id;
}

int PlayerPopups::OpenSimplePopup(PopupResult callback, const std::string& title, const std::string& text,
                                  const std::string& buttonText) {
    return Open(std::move(callback), [&](PopupHandler& h, PopupHandler::PopupResult r, PopupHandler::PopupAction a) {
        h.OpenSimplePopup(std::move(r), title, text, buttonText, {}, std::move(a));
    });
}

// With checkCanOpen set, Open tests the handler first and returns 0 if it cannot open, even when
// forceAboveAll is set.
int PlayerPopups::OpenSimplePopup(PopupResult callback, const std::string& title, const std::string& text,
                                  const std::string& buttonText, const std::string& soundGroup, bool forceAboveAll,
                                  bool checkCanOpen) {
    return Open(
        std::move(callback),
        [&](PopupHandler& h, PopupHandler::PopupResult r, PopupHandler::PopupAction a) {
            h.OpenSimplePopup(std::move(r), title, text, buttonText, soundGroup, std::move(a), forceAboveAll, checkCanOpen);
        },
        checkCanOpen);
}

int PlayerPopups::OpenConfirmPopup(PopupResult callback, const std::string& title, const std::string& text,
                                   const std::string& confirmButtonKeyLabel, const std::string& cancelButtonKeyLabel) {
    return Open(std::move(callback), [&](PopupHandler& h, PopupHandler::PopupResult r, PopupHandler::PopupAction a) {
        h.OpenConfirmPopup(std::move(r), title, text, confirmButtonKeyLabel, cancelButtonKeyLabel, {}, std::move(a));
    });
}

int PlayerPopups::OpenConfirmPricePopup(PopupResult callback, const std::string& title, const std::string& text,
                                        const std::string& confirmButtonKeyLabel,
                                        const std::string& cancelButtonKeyLabel, const std::string& priceLabel,
                                        const std::string& vipPointsLabel) {
    return Open(std::move(callback), [&](PopupHandler& h, PopupHandler::PopupResult r, PopupHandler::PopupAction a) {
        h.OpenConfirmPricePopup(std::move(r), title, text, confirmButtonKeyLabel, cancelButtonKeyLabel, priceLabel,
                                vipPointsLabel, {}, std::move(a));
    });
}

int PlayerPopups::OpenRubiesPopup(PopupResult callback, const std::string& text) {
    return Open(std::move(callback), [&](PopupHandler& h, PopupHandler::PopupResult r, PopupHandler::PopupAction a) {
        h.OpenRubiesPopup(std::move(r), text, {}, std::move(a));
    });
}

int PlayerPopups::OpenInventoryFullPopup(PopupResult callback,
                                         const std::vector<Units::Items::InventoryItem>& pendingItems) {
    return Open(std::move(callback), [&](PopupHandler& h, PopupHandler::PopupResult r, PopupHandler::PopupAction a) {
        // The items are copied, since loading may outlast the caller's list. They are set before
        // the arrival is reported, because that report may close the popup at once.
        auto setup = [pendingItems, a = std::move(a)](GenericConfirmationPopup* popup) {
            if (auto* inventory = dynamic_cast<IInventoryFullPopup*>(popup)) inventory->SetPendingItems(pendingItems);
            a(popup);
        };
        h.InnerLoadPopupFromAssetBundle(setup, std::move(r), h.InventoryPopup.BundlePath, h.InventoryPopup.Path, {});
    });
}

int PlayerPopups::OpenRankedRewardsPopup(PopupResult callback,
                                         const std::shared_ptr<POCO::Ranking::LevelRankingReward>& rewards) {
    return Open(std::move(callback), [&](PopupHandler& h, PopupHandler::PopupResult r, PopupHandler::PopupAction a) {
        RankedRewardsPopup::Open(h, std::move(r), rewards, std::move(a));
    });
}

void PlayerPopups::ClosePopup(int popupId) {
    Entry* entry = _table->Find(popupId);
    if (entry == nullptr) return;
    // Nothing exists to close yet, so the wish is noted and the arrival callback fulfils it.
    if (!entry->Arrived) {
        entry->CloseAsked = true;
        return;
    }
    // Read before Forget, which erases the entry it comes from.
    GenericConfirmationPopup* popup = entry->Popup.Get();
    _table->Forget(popupId);
    if (popup == nullptr) return;
    if (PopupHandler* handler = PopupHandler::Instance()) handler->ClosePopup(popup);
}

// Null for an unknown id, a popup still loading and one already destroyed alike.
GenericConfirmationPopup* PlayerPopups::PopupOf(int popupId) const {
    Entry* entry = _table->Find(popupId);
    return entry != nullptr ? entry->Popup.Get() : nullptr;
}

void PlayerPopups::Warning(const std::string& text, float duration, bool skipAnimation) {
    if (UI::WarningHandler* warning = UI::WarningHandler::Instance()) warning->Warning(text, duration, skipAnimation);
}

}  // namespace Corvane::App
