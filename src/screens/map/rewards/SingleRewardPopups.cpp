#include "screens/map/rewards/SingleRewardPopups.h"

#include <utility>

#include "platform/log/LogSink.h"
#include "screens/map/rewards/SingleRewardPopup.h"
#include "ui/PopupHandler.h"

namespace Corvane::GUI::Panels {

void SingleRewardPopups::Open(const std::shared_ptr<POCO::RewardInfo>& rewards, const std::string& titleKey,
                              const std::string& subtitleKey, const std::string& buttonLabelKey,
                              Rewards::IconsToCreate iconsToCreate, std::function<void(bool collected)> closed) {
    UI::PopupHandler* handler = UI::PopupHandler::Instance();
    if (handler == nullptr) return;
    handler->InnerLoadPopupFromAssetBundle(
        [rewards, titleKey, subtitleKey, buttonLabelKey, iconsToCreate](UI::GenericConfirmationPopup* popup) {
            auto* single = dynamic_cast<SingleRewardPopup*>(popup);
            if (single == nullptr) {
                Platform::Debug::LogError("The single reward popup's template holds a popup of another kind");
                return;
            }
            single->Setup(rewards, titleKey, subtitleKey, buttonLabelKey, iconsToCreate);
        },
        [closed = std::move(closed)](bool confirmed, UI::GenericConfirmationPopup* popup) {
            if (UI::PopupHandler* current = UI::PopupHandler::Instance()) current->ClosePopup(popup);
            if (closed) closed(confirmed);
        },
        SingleRewardPopup::PopupBundlePath, SingleRewardPopup::PopupPath, "");
}

}  // namespace Corvane::GUI::Panels
