/*
 * Opens the daily rewards' two popups and turns their outcomes into the caller's callbacks. The
 * choice popup goes through the popup handler and reports a single yes or no, while the rewards
 * popup is handed to the raid rewards code with its own options and close callback.
 */
#include "game/DailyRewardPopups.h"

#include <memory>
#include <utility>

#include "app/localization/LocalizationUtil.h"
#include "platform/log/LogSink.h"
#include "screens/map/raid/RaidRewardsPopups.h"
#include "screens/map/rewards/RewardConfirmationPopup.h"
#include "ui/PopupHandler.h"

namespace Corvane::Game {

void DailyRewardPopups::OpenRewardChoicePopup(const std::vector<LoginRewards::DailyLoginReward>& choices,
                                              const std::string& title, const std::string& confirmKey,
                                              std::function<void(bool confirmed)> result) {
    UI::PopupHandler* handler = UI::PopupHandler::Instance();
    if (handler == nullptr) {
        Platform::Debug::LogError("The reward choice popup cannot open now");
        if (result) result(false);
        return;
    }
    // The callback is moved into the closure because the answer can arrive after this method has
    // returned.
    auto closed = [result = std::move(result)](bool confirmed, UI::GenericConfirmationPopup* answered) {
        const auto* p = dynamic_cast<const GUI::Panels::RewardConfirmationPopup*>(answered);
        // Confirming with no slot selected reports false. The selection is read before the popup
        // is closed below, and the result goes out last, so the caller's code runs after the close
        // request.
        const bool chosen = confirmed && p != nullptr && p->SelectedSlot() != nullptr;
        if (answered != nullptr) {
            // The handler is fetched again rather than captured, since the one that opened the
            // popup may be gone by now.
            if (UI::PopupHandler* current = UI::PopupHandler::Instance()) current->ClosePopup(answered);
        }
        if (result) result(chosen);
    };
    // The fill captures its own copy of the choices, so it does not depend on the caller's vector
    // staying alive.
    handler->OpenRewardPopup(std::move(closed),
                             UI::PopupFill::For<GUI::Panels::RewardConfirmationPopup>(
                                 [choices](GUI::Panels::RewardConfirmationPopup& popup) { popup.Setup(choices); }),
                             title, confirmKey);
}

void DailyRewardPopups::OpenRewardsPopup(const std::shared_ptr<POCO::RewardInfo>& reward, const std::string& titleKey,
                                         const std::string& descriptionKey, std::function<void()> closed) {
    GUI::Panels::RaidRewardsPopups::Options options;
    options.Icons = GUI::Rewards::IconsToCreate::Currency | GUI::Rewards::IconsToCreate::Booster;
    options.ShowDoubleLoot = false;
    // Both keys are localized here, whereas the choice popup passes its title and confirm key on
    // unchanged.
    GUI::Panels::RaidRewardsPopups::Open(reward, Localization::LocalizationUtil::GetLocalizedText(titleKey),
                                         Localization::LocalizationUtil::GetLocalizedText(descriptionKey), options, nullptr,
                                         std::move(closed));
}

}  // namespace Corvane::Game
