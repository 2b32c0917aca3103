/*
 * Keeps the stored code and the confirm button in step with the entry field. StartOpeningPanel
 * subscribes to the field and begins with the button disabled; each later change runs OnChange,
 * which copies the text and switches the button. Listen records the subscription, OnDestroy
 * removes it and RemapReferences clears it for a clone.
 */
#include "social/settings/AccountLinkDevicePanel.h"

#include "platform/engine/CloneMap.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Social {

void AccountLinkDevicePanel::StartOpeningPanel() {
    GenericConfirmationPopup::StartOpeningPanel();
    Listen();
    if (auto* label = ConfirmButtonLocalizeLabel.Get()) label->SetLabelKey("GenericConfirm", "{0}");
    if (auto* label = CancelButtonLocalizeLabel.Get()) label->SetLabelKey("GenericCancel", "{0}");
    ShowConfirm(false);
}

void AccountLinkDevicePanel::OnChange() {
    const Platform::UI::Input* input = CodeInput.Get();
    Code = input != nullptr ? input->Value() : std::string();
    ShowConfirm(!Code.empty());
}

void AccountLinkDevicePanel::ShowConfirm(bool active) {
    UI::UIButtonEnhanced* confirm = ConfirmButtonBehaviour.Get();
    if (confirm == nullptr) return;
    if (active) {
        confirm->ActivateBehaviour(false);
    } else {
        confirm->DisableBehaviour(false, {});
    }
}

void AccountLinkDevicePanel::Listen() {
    Platform::UI::Input* input = CodeInput.Get();
    // Opening again with the same field must not subscribe twice.
    if (input == nullptr || _listened.Get() == input) return;
    // The handler holds a reference and not this, so a change that arrives after the panel has
    // gone does nothing.
    Platform::ObjectRef<AccountLinkDevicePanel> self(this);
    _subscription = input->OnChange.Subscribe([self] {
        if (AccountLinkDevicePanel* panel = self.Get()) panel->OnChange();
    });
    _listened = Platform::ObjectRef<Platform::UI::Input>(input);
}

void AccountLinkDevicePanel::OnDestroy() {
    if (Platform::UI::Input* input = _listened.Get()) input->OnChange.Unsubscribe(_subscription);
    _listened = {};
    GenericConfirmationPopup::OnDestroy();
}

void AccountLinkDevicePanel::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    ConfirmButtonLocalizeLabel = map.Map(ConfirmButtonLocalizeLabel);
    CancelButtonLocalizeLabel = map.Map(CancelButtonLocalizeLabel);
    CodeInput = map.Map(CodeInput);
    // A clone has no subscription yet. With the copied values its OnDestroy could remove the
    // template's handler.
    _listened = {};
    _subscription = 0;
}

}  // namespace Corvane::Social
