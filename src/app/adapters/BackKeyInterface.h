#pragma once

#include <functional>

#include "player/platform/IBackKeyInterface.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::App {

// The back key's view of the interface: the popup handler, the UI state machine and its states,
// the loading overlay, the screen blocker, drags and tutorials; and its actions on them.
// The screens above fill in what only they know through the hooks (each may be left empty).
class BackKeyInterface : public Device::IBackKeyInterface {
public:
    using PopupKind = Device::BackKeyRules::OpenPopup;

    // The boss-name input panel is open.
    std::function<bool()> BossNameInputOpen;
    // Which of the popups with their own back action the top popup is (Other when none of them).
    std::function<PopupKind(UI::GenericConfirmationPopup*)> ClassifyPopup;
    // Presses the chest popup's skip-all or the raid popup's collect button.
    std::function<void(Device::BackKeyRules::Action, UI::GenericConfirmationPopup*)> PopupAction;

    Device::BackKeyRules::Situation Situation() override;
    void Perform(Device::BackKeyRules::Action action) override;
};

}  // namespace Corvane::App
