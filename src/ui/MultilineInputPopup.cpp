/*
 * Ties a message input to its confirm button: Setup stores the limit and the warning and
 * subscribes to the input, and each change sets the button again. Closing empties the input, and
 * destruction ends the subscription.
 */
#include "ui/MultilineInputPopup.h"

#include "platform/engine/CloneMap.h"
#include "ui/InputValidationHelper.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::UI {

void MultilineInputPopup::Setup(int maxLength, const std::string& blankTextWarning) {
    Platform::UI::Input* input = MessageInput.Get();
    _blankTextWarning = blankTextWarning;
    if (input != nullptr) {
        input->CharacterLimit = maxLength;
        // Subscribes just when the input differs from the one already listened to, so a repeated
        // Setup does not run OnChange twice per change.
        if (_listened.Get() != input) {
            if (Platform::UI::Input* old = _listened.Get()) old->OnChange.Unsubscribe(_subscription);
            Platform::ObjectRef<MultilineInputPopup> self(this);
            _subscription = input->OnChange.Subscribe([self] {
                if (MultilineInputPopup* popup = self.Get()) popup->OnChange();
            });
            _listened = Platform::ObjectRef<Platform::UI::Input>(input);
        }
    }
    // Sets the button for the text already there, as an untouched input reports no change.
    OnChange();
}

void MultilineInputPopup::OnChange() {
    const Platform::UI::Input* input = MessageInput.Get();
    UIButtonEnhanced* confirm = ConfirmButtonBehaviour.Get();
    if (input == nullptr || confirm == nullptr) return;
    if (InputValidationHelper::Trim(input->Value()).empty()) {
        confirm->DisableBehaviour(false, _blankTextWarning);
    } else if (!confirm->IsActive()) {
        // Called just for an inactive button, so typing on does not activate it again with each
        // letter.
        confirm->ActivateBehaviour(false);
    }
}

void MultilineInputPopup::FinishClosingPanel() {
    GenericConfirmationPopup::FinishClosingPanel();
    if (Platform::UI::Input* input = MessageInput.Get()) input->SetValue({});
}

void MultilineInputPopup::OnDestroy() {
    if (Platform::UI::Input* input = _listened.Get()) input->OnChange.Unsubscribe(_subscription);
    _listened = {};
    GenericConfirmationPopup::OnDestroy();
}

void MultilineInputPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    MessageInput = map.Map(MessageInput);
    // The subscription belongs to the popup this one was cloned from, so it is forgotten here
    // without unsubscribing; the clone's own Setup makes a new one.
    _listened = {};
    _subscription = 0;
}

}  // namespace Corvane::UI
