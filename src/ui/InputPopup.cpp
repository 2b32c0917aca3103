/*
 * Keeps Text in step with the popup's input field, without leading white space while typing and
 * trimmed through InputValidationHelper on confirming. The subscription is kept across openings
 * and renewed only when Input refers to another field; destruction ends it.
 */
#include "ui/InputPopup.h"

#include "platform/engine/CloneMap.h"
#include "ui/InputValidationHelper.h"

namespace Corvane::UI {

namespace {

std::string WithoutLeadingSpace(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t' || text[start] == '\n' || text[start] == '\r')) {
        ++start;
    }
    return text.substr(start);
}

}  // namespace

void InputPopup::StartOpeningPanel() {
    Platform::UI::Input* input = Input.Get();
    if (input != nullptr && _listened.Get() != input) {
        if (Platform::UI::Input* old = _listened.Get()) old->OnChange.Unsubscribe(_subscription);
        Platform::ObjectRef<InputPopup> self(this);
        _subscription = input->OnChange.Subscribe([self] {
            if (InputPopup* popup = self.Get()) popup->OnChangeInput();
        });
        _listened = Platform::ObjectRef<Platform::UI::Input>(input);
    }
    GenericConfirmationPopup::StartOpeningPanel();
    if (input != nullptr) input->SetValue({});
    // Cleared directly as well, so an opening starts empty whether or not SetValue raises the
    // change event.
    Text.clear();
}

void InputPopup::OnChangeInput() {
    Platform::UI::Input* input = Input.Get();
    if (input == nullptr) return;
    const std::string value = WithoutLeadingSpace(input->Value());
    // Typing "  ab" writes "ab" back; a change event raised by that write finds nothing left to
    // strip and stops here.
    if (value != input->Value()) input->SetValue(value);
    Text = value;
}

void InputPopup::Confirm() {
    // Trimmed before the base reports, so a callback that reads Text gets the final value.
    Text = InputValidationHelper::Trim(Text);
    GenericConfirmationPopup::Confirm();
}

void InputPopup::OnDestroy() {
    if (Platform::UI::Input* input = _listened.Get()) input->OnChange.Unsubscribe(_subscription);
    _listened = {};
    GenericConfirmationPopup::OnDestroy();
}

void InputPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    Input = map.Map(Input);
    // A subscription belongs to the popup that made it: a clone starts without one and subscribes
    // at its own first opening.
    _listened = {};
    _subscription = 0;
}

}  // namespace Corvane::UI
