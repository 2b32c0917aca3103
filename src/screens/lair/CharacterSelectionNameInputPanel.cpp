/*
 * Keeps the boss name up to date while the player types, and lets it out through OnConfirm only
 * once it passes the checks. StartOpeningPanel hooks the input listener, whose events reach
 * OnChange with the field's text. Confirm works on the stored name, not on the field, and other
 * code reads the result through BossName().
 */
#include "screens/lair/CharacterSelectionNameInputPanel.h"

#include <cctype>

#include "screens/lair/BossNames.h"
#include "screens/lair/ILairPopups.h"
#include "screens/lair/LairPlayer.h"
#include "ui/IUIContent.h"
#include "ui/InputValidationHelper.h"

namespace Corvane::Lair {

void CharacterSelectionNameInputPanel::Awake() { _instance = this; }

void CharacterSelectionNameInputPanel::OnDestroy() {
    // Cleared only if it still points here, so a panel that has since taken over stays registered.
    if (_instance.Get() == this) _instance = nullptr;
    _inputListener.Stop();
    BasePanel::OnDestroy();
}

void CharacterSelectionNameInputPanel::StartOpeningPanel() {
    IsOpen = true;
    _inputListener.Listen(Input.Get(), this, &CharacterSelectionNameInputPanel::OnInputChange);
    BasePanel::StartOpeningPanel();
}

void CharacterSelectionNameInputPanel::StartClosingPanel() {
    IsOpen = false;
    BasePanel::StartClosingPanel();
}

void CharacterSelectionNameInputPanel::OnChange(const std::string& text) {
    std::size_t begin = 0;
    while (begin < text.size() && std::isspace(static_cast<unsigned char>(text[begin])) != 0) ++begin;
    _bossName = text.substr(begin);
}

void CharacterSelectionNameInputPanel::OnInputChange() {
    if (Platform::UI::Input* input = Input.Get()) OnChange(UI::InputChangeListener::TrimmedValue(*input));
}

void CharacterSelectionNameInputPanel::Confirm() {
    // A copy is checked, so a refused name leaves _bossName as typed; the checked form is stored
    // just before OnConfirm, whose handlers read BossName().
    std::string name = _bossName;
    if (!UI::InputValidationHelper::ValidateNameInput(
            name, MinChars, MaxChars, "BossNamePopupFeedbackInvalidTitle", "BossNamePopupFeedbackEmpty",
            "BossNamePopupFeedbackShort", "BossNamePopupFeedbackLong", true, false, "BossNamePopupFeedbackProfanity",
            "BossNamePopupFeedbackProfanityBalloon")) {
        return;
    }
    if (BossNames::IsTaken(LairPlayer::Get(), name)) {
        BossNames::ShowRepeated();
        return;
    }
    _bossName = name;
    OnConfirm.Call();
}

}  // namespace Corvane::Lair
