#pragma once

#include <string>

#include "platform/engine/ObjectRef.h"
#include "platform/ui/Input.h"
#include "ui/ConfirmationPopupPanel.h"
#include "ui/InputChangeListener.h"

namespace Corvane::Lair {

// The boss-name popup of boss creation. Typing drops the leading blanks; confirming trims the name,
// checks its length in characters (3 to 20), the profanity filter and the player's other bosses
// (exact, case-sensitive), and raises OnConfirm only for a name that passes. Refusals keep the popup
// open with their own message.
class CharacterSelectionNameInputPanel : public UI::ConfirmationPopupPanel {
public:
    static constexpr int MinChars = 3;
    static constexpr int MaxChars = 20;

    bool IsOpen = false;
    // The field the player types the name in; its change event is OnChange's.
    Platform::ObjectRef<Platform::UI::Input> Input;

    static CharacterSelectionNameInputPanel* Instance() { return _instance.Get(); }
    const std::string& BossName() const { return _bossName; }

    // The input's change event, with the field's text.
    void OnChange(const std::string& text);
    void Confirm() override;

    void Awake() override;
    void StartOpeningPanel() override;
    void StartClosingPanel() override;
    void OnDestroy() override;

private:
    void OnInputChange();

    UI::InputChangeListener _inputListener;
    std::string _bossName;
    static inline Platform::ObjectRef<CharacterSelectionNameInputPanel> _instance;
};

}  // namespace Corvane::Lair
