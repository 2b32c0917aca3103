/*
 * Switches the edit team button on once TurnOnSeconds have passed since its object was enabled,
 * and cancels the wait if the object is disabled or destroyed first. _pending holds the wait under
 * way.
 */
#include "pvp/ui/MultiplayerEditTeamButton.h"

#include "platform/engine/CloneMap.h"
#include "pvp/ui/MultiplayerUIUtils.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Multiplayer {

using Gameplay::Tasks::WaitForSecondsManager;

void MultiplayerEditTeamButton::RemapReferences(const Platform::CloneMap& map) { Button = map.Map(Button); }

void MultiplayerEditTeamButton::OnEnable() {
    // Drops an earlier wait, so at most one is running.
    Cancel();
    Platform::ObjectRef<MultiplayerEditTeamButton> self(this);
    _pending = WaitForSecondsManager::WaitForSeconds(TurnOnSeconds, [self] {
        if (MultiplayerEditTeamButton* button = self.Get()) {
            // Cleared first: the wait is over, and a later Cancel must not use its handle.
            button->_pending = {};
            button->TurnButtonOn();
        }
    });
}

void MultiplayerEditTeamButton::OnDisable() { Cancel(); }

void MultiplayerEditTeamButton::OnDestroy() { Cancel(); }

void MultiplayerEditTeamButton::Cancel() {
    // An InstanceId of 0 means no wait, and a manager that is not set up is not called.
    if (_pending.InstanceId != 0 && WaitForSecondsManager::IsSetUp()) WaitForSecondsManager::CancelInstance(_pending);
    _pending = {};
}

void MultiplayerEditTeamButton::TurnButtonOn() {
    if (UI::UIButtonEnhanced* button = Button.Get()) button->ActivateBehaviour(false);
}

void MultiplayerEditTeamButton::TurnButtonOff() {
    if (MultiplayerUIUtils::IsStateTrasitionIsBlocked()) return;
    if (UI::UIButtonEnhanced* button = Button.Get()) button->DisableBehaviour(false, {});
}

}  // namespace Corvane::Multiplayer
