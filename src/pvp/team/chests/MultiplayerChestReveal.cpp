/*
 * Shows a chest's content in two steps, the chest-opening popup first and the rewards list from
 * that popup's answer, with the content shared into each callback so it lives until the last one
 * has used it.
 */
#include "pvp/team/chests/MultiplayerChestReveal.h"

#include <utility>

#include "net/records/pvp/ChestContent.h"
#include "pvp/team/shop/IMultiplayerShopServices.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "ui/PopupHandler.h"

namespace Corvane::Multiplayer {

namespace {

void OpenRewards(const std::shared_ptr<POCO::Multiplayer::ChestContent>& content) {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) return;
    popups->OpenMultiplayerRewardsPopup(
        nullptr, UI::PopupFill::For<GUI::Panels::MultiplayerRewardPopup>(
                     [content](GUI::Panels::MultiplayerRewardPopup& shown) { shown.Setup(content); }));
}

}  // namespace

void MultiplayerChestReveal::Open(std::shared_ptr<POCO::Multiplayer::ChestContent> content, const std::string& modelName,
                                  std::function<void()> shown) {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    const IMultiplayerShopServices* services = IMultiplayerShopServices::Current;
    // With popups but no shop services there is no opening to play, so the rewards list comes up
    // directly; `shown` still runs, or the caller would wait for it in vain.
    if (popups == nullptr || services == nullptr) {
        if (shown) shown();
        OpenRewards(content);
        return;
    }
    popups->OpenMultiplayerChestOpeningPopup(
        [content](bool, UI::GenericConfirmationPopup* popup) {
            // Looked up anew because the answer comes later, when the handler may be gone.
            if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) {
                handler->ClosePopup(popup);
                OpenRewards(content);
            }
        },
        services->ChestOpening(content, modelName), {},
        [shown = std::move(shown)](UI::GenericConfirmationPopup*) {
            if (shown) shown();
        });
}

}  // namespace Corvane::Multiplayer
