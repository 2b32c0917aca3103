/*
 * Asks PopupHandler for the popup and gives it two callbacks: one fills the popup through Setup,
 * the other closes it and then passes the answer on.
 */
#include "screens/map/rewards/SingleRewardPopups.h"

#include <utility>

#include "screens/map/rewards/SingleRewardPopup.h"
#include "ui/PopupHandler.h"

namespace Corvane::GUI::Panels {

void SingleRewardPopups::Open(const std::shared_ptr<POCO::RewardInfo>& rewards, const std::string& titleKey,
                              const std::string& subtitleKey, const std::string& buttonLabelKey,
                              Rewards::IconsToCreate iconsToCreate, std::function<void(bool collected)> closed) {
    UI::PopupHandler* handler = UI::PopupHandler::Instance();
    // No callback would ever run without a handler, so the answer is given here, before Open
    // returns.
    if (handler == nullptr) {
        if (closed) closed(false);
        return;
    }
    handler->OpenSingleRewardPopup(
        [closed = std::move(closed)](bool confirmed, UI::GenericConfirmationPopup* popup) {
            if (popup != nullptr) {
                // Looked up again because this can run long after Open, when the earlier pointer
                // may no longer hold.
                if (UI::PopupHandler* current = UI::PopupHandler::Instance()) current->ClosePopup(popup);
            }
            if (closed) closed(confirmed);
        },
        UI::PopupFill::For<SingleRewardPopup>(
            [rewards, titleKey, subtitleKey, buttonLabelKey, iconsToCreate](SingleRewardPopup& single) {
                single.Setup(rewards, titleKey, subtitleKey, buttonLabelKey, iconsToCreate);
            }));
}

}  // namespace Corvane::GUI::Panels
