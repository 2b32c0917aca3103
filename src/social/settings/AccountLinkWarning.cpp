/*
 * Lets the player decide about a login that already belongs to someone else. LinkToThisDevice
 * sends a link request, and its callback stores the login's type and id and then closes the popup.
 * ShowPlayer opens an inspection on top, which InspectPopupLoaded ties back to this warning and to
 * the same social service. Since social and linkedPlayer are filled in after creation, the methods
 * test them before use.
 */
#include "social/settings/AccountLinkWarning.h"

#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "player/platform/CVAnalytics.h"
#include "social/inspect/InspectPopup.h"
#include "social/settings/AccountLinkIds.h"
#include "ui/IInspectPopup.h"
#include "ui/PopupHandler.h"

namespace Corvane::Social {

namespace {

void WarningAnalytics(const char* key) {
    Analytics::CVAnalytics::CustomEvent("Account Link - General", key, std::string_view(), Network::Service::CVAnalyticsEventType::Design, true);
}

}  // namespace

void AccountLinkWarning::StartOpeningPanel() {
    GenericConfirmationPopup::StartOpeningPanel();
    if (auto* label = CancelButtonLocalizeLabel.Get()) label->SetLabelKey("GenericCancel", "{0}");
}

void AccountLinkWarning::LinkToThisDevice() {
    auto* service = ::Assets::Scripts::Service::PlayerService::Instance();
    // The checks come before the flag is set; a press that sends no request must not leave
    // _linking on and block later presses.
    if (!social || service == nullptr || _linking) return;
    // Set ahead of the request, so that even an answer arriving during the call finds it set and
    // clears it.
    _linking = true;
    WarningAnalytics("LinkToThisDevice");
    const CVSocialAthenticationInfo& info = social->AthenticationInfo();
    service->LinkAccount(AccountLinkIds::OfCurrentPlayer().PlayerId, info.Type, info.Id,
                         Network::Service::RequestCallback<>(this, &AccountLinkWarning::LinkAccountResult));
}

void AccountLinkWarning::LinkAccountResult() {
    _linking = false;
    // The type and id are stored on the answer and not on the press, so a request still under way
    // leaves the stored ids as they were.
    if (social) AccountLinkIds::Store(social->AthenticationInfo().Type, social->AthenticationInfo().Id);
    // Unlike the panel's own link, the social network is neither logged in nor out here.
    GenericConfirmationPopup::Confirm();
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) popups->ClosePopup(this);
}

void AccountLinkWarning::ShowPlayer() {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr || !linkedPlayer) return;
    WarningAnalytics("ShowPlayer");
    // The load callback can run after this warning is gone. The reference then yields null, where
    // a captured this would dangle.
    Platform::ObjectRef<AccountLinkWarning> self(this);
        // The inspection reports to no one; its answer only closes it, and the warning stays beneath.
    popups->OpenInspectPopup(linkedPlayer->Id.value_or(std::string()), UI::IInspectPopup::SourceInpect::AccountLink, {},
                             [](bool, UI::GenericConfirmationPopup* popup) {
                                 if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
                             },
                             [self](UI::GenericConfirmationPopup* popup) {
                                 if (AccountLinkWarning* warning = self.Get()) warning->InspectPopupLoaded(popup);
                             },
                             0);
}

// The callback hands over the base type, so a popup of another kind is left alone. Sharing social
// lets the inspection work with the same login as this warning.
void AccountLinkWarning::InspectPopupLoaded(UI::GenericConfirmationPopup* popup) {
    if (auto* inspect = dynamic_cast<InspectPopup*>(popup)) {
        inspect->parentPopup = Platform::ObjectRef<UI::GenericConfirmationPopup>(this);
        inspect->social = social;
    }
}

void AccountLinkWarning::Cancel() {
    // A press while the popup is animating is dropped, so it cannot start a second closing.
    if (IsAnimating()) return;
    GenericConfirmationPopup::Cancel();
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) popups->ClosePopup(this);
}

// The label must become the clone's own, and the run-time state is dropped: a copy must not start
// with another popup's player or login, nor with a link marked as running.
void AccountLinkWarning::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    CancelButtonLocalizeLabel = map.Map(CancelButtonLocalizeLabel);
    linkedPlayer.reset();
    social.reset();
    _linking = false;
}

}  // namespace Corvane::Social
