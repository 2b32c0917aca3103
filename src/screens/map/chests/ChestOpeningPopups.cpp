/*
 * Opens a chest popup in stages: the template is loaded, an instance is made from it and checked,
 * and the handler gets one function that fills it and one that takes its result. The two public
 * methods differ only in the fill function they hand to Open. What must outlast the call travels
 * in the lambdas' captures, and the early exits and the result function all end in the same finish
 * function.
 */
#include "screens/map/chests/ChestOpeningPopups.h"

#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"

namespace Corvane::GUI::Panels {

void ChestOpeningPopups::OpenChestOpeningPopup(const std::shared_ptr<POCO::RewardInfo>& rewardInfo,
                                               std::function<void()> closed) {
    Open(rewardInfo, [](POCO::RewardInfo& reward, UI::GenericConfirmationPopup* opened) {
        if (auto* p = dynamic_cast<OpenChestPopup*>(opened)) p->SetupBoosterRewards(reward);
    }, std::move(closed));
}

void ChestOpeningPopups::OpenOfferChestOpeningPopup(const POCO::Offer::OfferConfig& offer,
                                                    const std::shared_ptr<POCO::RewardInfo>& rewardInfo,
                                                    std::function<void()> closed) {
    // The offer is read now: the popup's template may arrive after the caller's record is gone.
    const int offerId = offer.Id;
    const std::string model = offer.BoosterModelPath.value_or(std::string());
    // Id and path are captured by value; an offer without a model path passes an empty string.
    Open(rewardInfo, [offerId, model](POCO::RewardInfo& reward, UI::GenericConfirmationPopup* opened) {
        if (auto* p = dynamic_cast<OpenChestPopup*>(opened)) p->SetupOfferRewards(offerId, model, reward);
    }, std::move(closed));
}

void ChestOpeningPopups::Open(const std::shared_ptr<POCO::RewardInfo>& rewardInfo,
                              std::function<void(POCO::RewardInfo&, UI::GenericConfirmationPopup*)> fill,
                              std::function<void()> closed) {
    // Shared by the paths below, so `closed` runs once whichever comes first.
    auto once = std::make_shared<std::function<void()>>(std::move(closed));
    // The function is taken out before it is called, so a second finish, even one made from inside
    // the callback, finds it empty and does nothing. An empty `closed` is accepted the same way.
    auto finish = [once] {
        if (auto callback = std::exchange(*once, nullptr)) callback();
    };
    UI::PopupHandler* handler = UI::PopupHandler::Instance();
    UI::IUIContent* content = UI::UIContent::Get();
    if (handler == nullptr || content == nullptr || rewardInfo == nullptr || !handler->CanOpenPopup()) {
        Platform::Debug::LogError("The chest-opening popup cannot open now: its chests are skipped");
        finish();
        return;
    }
    // A reference is captured instead of the raw pointer, because the handler may be gone when the
    // template arrives.
    const Platform::ObjectRef<UI::PopupHandler> handlerRef(handler);
    content->LoadTemplate(PopupBundlePath, PopupPath, [handlerRef, rewardInfo, fill, finish](Platform::GameObject* popupTemplate) {
        UI::PopupHandler* h = handlerRef.Get();
        if (h == nullptr) {
            finish();
            return;
        }
        UI::GenericConfirmationPopup* popup = h->InstantiatePopup(popupTemplate);
        auto* chestPopup = dynamic_cast<OpenChestPopup*>(popup);
        if (chestPopup == nullptr) {
            Platform::Debug::LogError("The chest-opening popup template is missing or is no chest popup");
            // An instance of the wrong popup type has already been made here, so it is destroyed
            // rather than left behind.
            if (popup != nullptr) Platform::Object::Destroy(popup->GetGameObject());
            finish();
            return;
        }
        // Capturing the shared pointer keeps the reward alive until the popup is filled.
        auto setup = [rewardInfo, fill](UI::GenericConfirmationPopup* opened) { fill(*rewardInfo, opened); };
        auto result = [handlerRef, finish](bool, UI::GenericConfirmationPopup* confirmed) {
            // The popup is asked to close before `closed` runs; with the handler gone, finish
            // still runs and the opener can go on.
            if (UI::PopupHandler* current = handlerRef.Get()) current->ClosePopup(confirmed);
            finish();
        };
        h->SetupPopup(chestPopup, setup, result, {}, UI::PopupHandler::PopupBaseDepth);
    });
}

}  // namespace Corvane::GUI::Panels
