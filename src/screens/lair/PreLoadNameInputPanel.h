#pragma once

#include <string>

#include "platform/engine/ObjectRef.h"
#include "player/handler/IPlayerNamePanel.h"
#include "platform/ui/Input.h"
#include "ui/BasePanel.h"
#include "ui/ConfirmationPopupPanel.h"
#include "ui/InputChangeListener.h"

namespace Corvane::Lair {

// The first-start name panel: the player's name for a device the server does not know yet. Typing
// drops the leading blanks; confirming trims the name, checks its length (3 to 20 characters) and
// the profanity filter, and raises OnConfirm with it only when it passes (the server decides whether
// another player has it). The panel installs itself as the player handler's name panel while it lives.
class PreLoadNameInputPanel : public UI::ConfirmationPopupPanel, public Players::IPlayerNamePanel {
public:
    // The player handler's list, with the confirmed name; the panel's own argument-less list is
    // raised alongside it.
    using Players::IPlayerNamePanel::OnConfirm;
    static constexpr int MinChars = 3;
    static constexpr int MaxChars = 20;

    std::string ConfirmLabelKey;
    // The field the player types the name in; its change event is OnChange's.
    Platform::ObjectRef<Platform::UI::Input> Input;
    bool IsOpen = false;
    // The account-link button shown beside the panel; it closes with the panel.
    Platform::ObjectRef<UI::BasePanel> accountlinkButton;

    static PreLoadNameInputPanel* Instance() { return _instance.Get(); }
    const std::string& PlayerName() const { return _playerName; }
    void OnChange(const std::string& text);
    void Confirm() override;
    // Opens the account-link popup; its answer closes it.
    void LinkAccount() override;

    void Open() override { OpenPanel(); }
    void Close() override { ClosePanel(); }
    void ClearNameInput() override;

    void Awake() override;
    void OnDestroy() override;
    void StartOpeningPanel() override;
    void StartClosingPanel() override;

private:
    void OnInputChange();

    UI::InputChangeListener _inputListener;
    std::string _playerName;
    static inline Platform::ObjectRef<PreLoadNameInputPanel> _instance;
};

}  // namespace Corvane::Lair
