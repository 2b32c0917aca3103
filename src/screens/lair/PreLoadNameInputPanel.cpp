/*
 * Takes a player name from the input field to the confirm callbacks. Each change of the field
 * passes through OnInputChange and OnChange into _playerName, and Confirm checks that copy rather
 * than the field. Opening empties both and starts the listener, which OnDestroy stops.
 */
#include "screens/lair/PreLoadNameInputPanel.h"

#include <cctype>

#include "platform/engine/GameObject.h"
#include "screens/lair/ILairPopups.h"
#include "ui/InputValidationHelper.h"

namespace Corvane::Lair {

void PreLoadNameInputPanel::Awake() {
    _instance = this;
    // The first panel to wake keeps this place, while _instance goes to the latest one. OnDestroy
    // therefore clears each only if it still points here.
    if (Players::IPlayerNamePanel::Current == nullptr) Players::IPlayerNamePanel::Current = this;
}

void PreLoadNameInputPanel::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
    _inputListener.Stop();
    if (Players::IPlayerNamePanel::Current == this) Players::IPlayerNamePanel::Current = nullptr;
    BasePanel::OnDestroy();
}

void PreLoadNameInputPanel::StartOpeningPanel() {
    _playerName.clear();
    ConfirmLabelKey = "GenericConfirm";
    IsOpen = true;
    _inputListener.Listen(Input.Get(), this, &PreLoadNameInputPanel::OnInputChange);
    if (Platform::UI::Input* input = Input.Get()) input->SetValue({});
    BasePanel::StartOpeningPanel();
}

void PreLoadNameInputPanel::StartClosingPanel() {
    IsOpen = false;
    BasePanel::StartClosingPanel();
    auto* button = accountlinkButton.Get();
    if (button != nullptr && button->GetGameObject()->ActiveInHierarchy()) button->ClosePanel();
}

void PreLoadNameInputPanel::LinkAccount() {
    if (ILairPopups::Current == nullptr) return;
    ILairPopups::Current->OpenAccountLink([](bool) {
        // Looked up again because the popups may be gone by the time the answer comes.
        if (ILairPopups::Current) ILairPopups::Current->CloseTop();
    });
}

// Only leading blanks go: "  Al B " becomes "Al B ", and blanks alone give an empty name. The cast
// is needed because isspace must not be given a negative char.
void PreLoadNameInputPanel::OnChange(const std::string& text) {
    std::size_t begin = 0;
    while (begin < text.size() && std::isspace(static_cast<unsigned char>(text[begin])) != 0) ++begin;
    _playerName = text.substr(begin);
}

void PreLoadNameInputPanel::ClearNameInput() {
    _playerName.clear();
    if (Platform::UI::Input* input = Input.Get()) input->SetValue({});
}

void PreLoadNameInputPanel::OnInputChange() {
    if (Platform::UI::Input* input = Input.Get()) OnChange(UI::InputChangeListener::TrimmedValue(*input));
}

void PreLoadNameInputPanel::Confirm() {
    // The check works on a copy, so a refused name leaves _playerName untouched.
    std::string name = _playerName;
    if (!UI::InputValidationHelper::ValidatePlayerNameInput(
            name, MinChars, MaxChars, "PlayerNamePopupFeedbackInvalidTitle", "PlayerNamePopupFeedbackEmpty",
            "PlayerNamePopupFeedbackShort", "PlayerNamePopupFeedbackLong", true, true,
            "PlayerNamePopupFeedbackProfanity", "PlayerNamePopupFeedbackProfanityBalloon")) {
        return;
    }
    _playerName = name;
    OnConfirm.Call(_playerName);
    UI::ConfirmationPopupPanel::OnConfirm.Call();
}

}  // namespace Corvane::Lair
