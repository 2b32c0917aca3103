#pragma once

#include <string>

#include "app/localization/LocalizeLabel.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Input.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Social {

// The device-code entry of the account-link flow: the code as typed, with the confirm button
// inactive while it is empty. Confirm and cancel report to the account-link panel, which closes it.
class AccountLinkDevicePanel : public UI::GenericConfirmationPopup {
public:
    Platform::ObjectRef<Localization::LocalizeLabel> ConfirmButtonLocalizeLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> CancelButtonLocalizeLabel;
    // The entry field whose changes OnChange follows.
    Platform::ObjectRef<Platform::UI::Input> CodeInput;
    // As typed: no trimming, so a code of spaces is looked up as it is.
    std::string Code;

    void StartOpeningPanel() override;
    void OnChange();

    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void Listen();
    void ShowConfirm(bool active);

    Platform::ObjectRef<Platform::UI::Input> _listened;
    int _subscription = 0;
};

}  // namespace Corvane::Social
