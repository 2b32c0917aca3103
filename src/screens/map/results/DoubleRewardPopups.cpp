/*
 * Loads the double-reward popup, sets it up with the rewards and price, and passes the player's
 * answer to the caller. Failures on the way there are reported as an unconfirmed offer, so the
 * caller handles them like a refusal.
 */
#include "screens/map/results/DoubleRewardPopups.h"

#include <utility>

#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "screens/map/results/DoubleRewardConfirmationPopup.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"

namespace Corvane::GUI::Panels {

void DoubleRewardPopups::OpenDoubleRewardPopup(const std::shared_ptr<POCO::RewardInfo>& rewards, int price,
                                               std::function<void(bool confirmed)> result) {
    // Shared by the paths below, so `result` runs once whichever comes first.
    auto once = std::make_shared<std::function<void(bool)>>(std::move(result));
    auto finish = [once](bool confirmed) {
        // The holder is emptied before the call, so a repeated answer finds nothing to run; a null
        // `result` is skipped the same way.
        if (auto callback = std::exchange(*once, nullptr)) callback(confirmed);
    };
    UI::PopupHandler* handler = UI::PopupHandler::Instance();
    UI::IUIContent* content = UI::UIContent::Get();
    if (handler == nullptr || content == nullptr || !handler->CanOpenPopup()) {
        Platform::Debug::LogError("The double-reward popup cannot open now: no offer is made");
        finish(false);
        return;
    }
    // Loading may outlast the handler; the callbacks test this reference and answer false if the
    // handler is gone before the popup is made.
    const Platform::ObjectRef<UI::PopupHandler> handlerRef(handler);
    content->LoadTemplate(PopupBundlePath, PopupPath, [handlerRef, rewards, price, finish](Platform::GameObject* popupTemplate) {
        UI::PopupHandler* h = handlerRef.Get();
        if (h == nullptr) {
            finish(false);
            return;
        }
        UI::GenericConfirmationPopup* popup = h->InstantiatePopup(popupTemplate);
        auto* offer = dynamic_cast<DoubleRewardConfirmationPopup*>(popup);
        if (offer == nullptr) {
            Platform::Debug::LogError("The double-reward popup template is missing or is no double-reward popup");
            // A popup of the wrong type has already been instantiated and has to be removed here,
            // as it is not handed on to SetupPopup.
            if (popup != nullptr) Platform::Object::Destroy(popup->GetGameObject());
            finish(false);
            return;
        }
        auto setup = [rewards, price](UI::GenericConfirmationPopup* opened) {
            if (auto* p = dynamic_cast<DoubleRewardConfirmationPopup*>(opened)) p->Setup(rewards, price);
        };
        // The popup is asked to close before the caller hears the answer, so a caller that opens
        // something next does so after that request. The answer still arrives when the handler is
        // gone.
        auto closed = [handlerRef, finish](bool confirmed, UI::GenericConfirmationPopup* answered) {
            if (UI::PopupHandler* current = handlerRef.Get()) current->ClosePopup(answered);
            finish(confirmed);
        };
        h->SetupPopup(offer, setup, closed, {}, UI::PopupHandler::PopupBaseDepth);
    });
}

}  // namespace Corvane::GUI::Panels
