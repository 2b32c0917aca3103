/*
 * Carries a confirmed rank-up over a scene change in static fields. Begin stores the slot and
 * registers HandleEnterState, which asks for confirmation once the selection state is entered. A
 * yes in Answered then selects the boss, turns the camera and opens the rank-up popup, in that
 * order.
 */
#include "screens/lair/RankUpFromLair.h"

#include "screens/lair/CharacterSelectionPanel.h"
#include "screens/lair/ILairPopups.h"
#include "screens/lair/ISelectionCamera.h"
#include "ui/CVUIStateMachine.h"
#include "ui/IUIContent.h"

namespace Corvane::Lair {

bool RankUpFromLair::PlayAnimation = false;

void RankUpFromLair::Begin(int bossSlot) {
    _bossSlot = bossSlot;
    auto* machine = UI::CVUIStateMachine::Instance();
    if (machine == nullptr) return;
    // Calling Begin again while waiting only replaces the slot; a second registration is avoided.
    if (!_waiting) machine->OnEnterStateEnd.Register(&RankUpFromLair::HandleEnterState);
    _waiting = true;
}

void RankUpFromLair::Unregister() {
    if (auto* machine = UI::CVUIStateMachine::Instance()) machine->OnEnterStateEnd.Unregister(&RankUpFromLair::HandleEnterState);
    _waiting = false;
}

void RankUpFromLair::Reset() {
    Unregister();
    _asking = false;
    _bossSlot = -1;
    PlayAnimation = false;
}

void RankUpFromLair::HandleEnterState(UI::CVUIPanelType state) {
    // _asking stops a repeated entry from stacking a second question on the open one. Without
    // popups the handler stays registered and tries at the next entry.
    if (state != UI::CVUIPanelType::CharSelection || _asking || ILairPopups::Current == nullptr) return;
    _asking = true;
    ILairPopups::Current->OpenConfirm(UI::UIContent::TextOrEmpty("GenericConfirmation"),
                                      UI::UIContent::TextOrEmpty("PopupMessageAreYouSure"), "GenericConfirm",
                                      "GenericCancel", &RankUpFromLair::Answered);
}

void RankUpFromLair::Answered(bool confirmed) {
    _asking = false;
    if (ILairPopups::Current) ILairPopups::Current->CloseTop();
    Unregister();
    if (!confirmed) return;
    // Set before the popup is opened below, so the popup already finds it true.
    PlayAnimation = true;
    if (auto* panel = CharacterSelectionPanel::Instance()) {
        panel->SelectBoss(_bossSlot, false);
        if (ISelectionCamera::Current) ISelectionCamera::Current->TurnTo(_bossSlot);
        panel->OnOpenBossRankUpPopup();
    }
}

}  // namespace Corvane::Lair
