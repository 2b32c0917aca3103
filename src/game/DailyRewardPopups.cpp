#include "game/DailyRewardPopups.h"

#include <memory>
#include <utility>

#include "app/localization/LocalizationUtil.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Label.h"
#include "screens/map/raid/RaidRewardsPopups.h"
#include "screens/map/rewards/RewardConfirmationPopup.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"

namespace Corvane::Game {

void DailyRewardPopups::OpenRewardChoicePopup(const std::vector<LoginRewards::DailyLoginReward>& choices,
                                              const std::string& title, const std::string& confirmKey,
                                              std::function<void(bool confirmed)> result) {
    auto once = std::make_shared<std::function<void(bool)>>(std::move(result));
    auto finish = [once](bool confirmed) {
        if (auto callback = std::exchange(*once, nullptr)) callback(confirmed);
    };
    UI::PopupHandler* handler = UI::PopupHandler::Instance();
    UI::IUIContent* content = UI::UIContent::Get();
    if (handler == nullptr || content == nullptr || !handler->CanOpenPopup()) {
        Platform::Debug::LogError("The reward choice popup cannot open now");
        finish(false);
        return;
    }
    const Platform::ObjectRef<UI::PopupHandler> handlerRef(handler);
    content->LoadTemplate(ChoiceBundle, ChoiceTemplate, [handlerRef, choices, title, confirmKey, finish](Platform::GameObject* popupTemplate) {
        UI::PopupHandler* h = handlerRef.Get();
        if (h == nullptr) {
            finish(false);
            return;
        }
        UI::GenericConfirmationPopup* popup = h->InstantiatePopup(popupTemplate);
        auto* choice = dynamic_cast<GUI::Panels::RewardConfirmationPopup*>(popup);
        if (choice == nullptr) {
            Platform::Debug::LogError("The reward choice popup template is missing or is no reward confirmation popup");
            if (popup != nullptr) Platform::Object::Destroy(popup->GetGameObject());
            finish(false);
            return;
        }
        auto setup = [choices, title, confirmKey](UI::GenericConfirmationPopup* opened) {
            auto* p = dynamic_cast<GUI::Panels::RewardConfirmationPopup*>(opened);
            if (p == nullptr) return;
            p->Setup(choices);
            if (Platform::UI::Label* label = p->PopupTitle.Get()) label->SetText(title);
            if (Platform::UI::Label* label = p->PopupConfirmButtonLabel.Get()) {
                label->SetText(Localization::LocalizationUtil::GetLocalizedText(confirmKey));
            }
        };
        auto closed = [handlerRef, finish](bool confirmed, UI::GenericConfirmationPopup* answered) {
            const auto* p = dynamic_cast<const GUI::Panels::RewardConfirmationPopup*>(answered);
            const bool chosen = confirmed && p != nullptr && p->SelectedSlot() != nullptr;
            if (UI::PopupHandler* current = handlerRef.Get()) current->ClosePopup(answered);
            finish(chosen);
        };
        h->SetupPopup(choice, setup, closed, {}, UI::PopupHandler::PopupBaseDepth);
    });
}

void DailyRewardPopups::OpenRewardsPopup(const std::shared_ptr<POCO::RewardInfo>& reward, const std::string& titleKey,
                                         const std::string& descriptionKey, std::function<void()> closed) {
    GUI::Panels::RaidRewardsPopups::Options options;
    options.Icons = GUI::Rewards::IconsToCreate::Currency | GUI::Rewards::IconsToCreate::Booster;
    options.ShowDoubleLoot = false;
    GUI::Panels::RaidRewardsPopups::Open(reward, Localization::LocalizationUtil::GetLocalizedText(titleKey),
                                         Localization::LocalizationUtil::GetLocalizedText(descriptionKey), options, nullptr,
                                         std::move(closed));
}

}  // namespace Corvane::Game
