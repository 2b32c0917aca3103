/*
 * Polls the back key each frame and turns a press into an interface action. Update takes the
 * situation from the current interface, adds the key and quit-popup state, lets BackKeyRules
 * decide, and either opens the quit popup itself or passes the action on. The _exitGamePopupOpen
 * flag links the frames, so every way the popup ends has to clear it.
 */
#include "player/platform/AndroidUtil.h"

#include "platform/device/Application.h"
#include "platform/device/DeviceInfo.h"
#include "platform/input/Keyboard.h"
#include "platform/log/LogSink.h"
#include "player/IPlayerPopups.h"
#include "player/PlayerTexts.h"
#include "player/platform/IBackKeyInterface.h"

namespace Corvane::Device {

int AndroidUtil::GetSDKLevel() { return Platform::DeviceInfo::sdkLevel(); }

bool AndroidUtil::BlockHomeAndMenuButton(bool dragging) {
    const bool pressed = Platform::Keyboard::GetKeyDown(Platform::KeyCode::Home) || Platform::Keyboard::GetKeyDown(Platform::KeyCode::Menu);
    return pressed && !dragging;
}

void AndroidUtil::Awake() { _instance = Platform::ObjectRef<AndroidUtil>(this); }

void AndroidUtil::Update() {
    IBackKeyInterface* ui = IBackKeyInterface::Current;
    if (ui == nullptr) return;
    BackKeyRules::Situation situation = ui->Situation();
    if (!situation.InterfaceBusy) BlockHomeAndMenuButton(situation.Dragging);
    // The key state and the popup flag are filled in here, overwriting whatever the interface put
    // there, and must be set before Decide reads them.
    situation.BackKeyDown = Platform::Keyboard::GetKeyDown(Platform::KeyCode::Escape);
    situation.ExitGamePopupOpen = _exitGamePopupOpen;
    const BackKeyRules::Action action = BackKeyRules::Decide(situation);
    switch (action) {
    case BackKeyRules::Action::Nothing: return;
    case BackKeyRules::Action::OpenQuitPopup: OpenQuitPopup(); return;
    case BackKeyRules::Action::CancelPopup:
        _exitGamePopupOpen = false;
        Platform::Debug::Log("Setting exit game popup to false on trying to close a popup");
        // Leaves the switch instead of returning, so the interface still performs the cancel.
        break;
    default: break;
    }
    ui->Perform(action);
}

void AndroidUtil::OpenQuitPopup() {
    Players::IPlayerPopups* popups = Players::IPlayerPopups::Current;
    if (popups == nullptr) return;
    // Set before the call, so an answer delivered during it is not overwritten afterwards.
    _exitGamePopupOpen = true;
    const int opened = popups->OpenConfirmPopup(
        {this,
         [this](bool confirmed, int popupId) {
             _exitGamePopupOpen = false;
             if (confirmed) {
                 Platform::Application::Quit();
                 return;
             }
             if (Players::IPlayerPopups::Current != nullptr) Players::IPlayerPopups::Current->ClosePopup(popupId);
         }},
        Players::PlayerTexts::Main("QuitGameTitle"), Players::PlayerTexts::Main("QuitGameMessage"), "QuitGameConfirm",
        "QuitGameDeny");
    // A popup the interface refused leaves the next press free to ask again.
    if (opened == 0) _exitGamePopupOpen = false;
}

}  // namespace Corvane::Device
