/*
 * Ties one bar entry to the substates of its parent state. A tap only asks the parent to open a
 * substate; the highlight is set later, when the switch events come back and are passed on to the
 * bar handler. BarHandler and ButtonIndex must be filled in before that, which the handler's Start
 * does ahead of calling InitialCheck.
 */
#include "screens/lair/NavigationBarButton.h"

#include "screens/lair/NavigationBarHandler.h"

namespace Corvane::Lair {

void NavigationBarButton::OnButtonClicked() {
    // The selection follows from the substate events; a refused switch changes nothing.
    if (auto* parent = ParentState.Get()) parent->OpenSubstate(StateType);
}

// Catches up with a substate opened before this entry could hear the events; with none open the
// bar stays as it is.
void NavigationBarButton::InitialCheck() {
    auto* parent = ParentState.Get();
    if (parent == nullptr || parent->CurrentSubstateIndex() == -1) return;
    auto* current = parent->CurrentSubstate();
    if (current != nullptr && current->Type == StateType) {
        if (auto* bar = BarHandler.Get()) bar->SelectButton(ButtonIndex, true);
    }
}

void NavigationBarButton::HandleSwitchInSubstate(UI::CVUIPanelType, UI::CVUIPanelType next) {
    if (next != StateType) return;
    if (auto* bar = BarHandler.Get()) bar->SelectButton(ButtonIndex, false);
}

void NavigationBarButton::HandleSwitchOutSubstate(UI::CVUIPanelType previous, UI::CVUIPanelType) {
    if (previous != StateType) return;
    if (auto* bar = BarHandler.Get()) bar->DeselectButton();
}

void NavigationBarButton::OnEnable() {
    auto* parent = ParentState.Get();
    if (parent == nullptr) return;
    parent->OnSwitchingInSubstateStart.Register({this, &NavigationBarButton::HandleSwitchInSubstate});
    parent->OnSwitchingOutSubstateStart.Register({this, &NavigationBarButton::HandleSwitchOutSubstate});
    // Kept so that OnDisable unregisters from the state used here, even if ParentState is changed
    // in between.
    _subscribedTo = parent;
}

void NavigationBarButton::OnDisable() {
    if (auto* parent = _subscribedTo.Get()) {
        parent->OnSwitchingInSubstateStart.Unregister({this, &NavigationBarButton::HandleSwitchInSubstate});
        parent->OnSwitchingOutSubstateStart.Unregister({this, &NavigationBarButton::HandleSwitchOutSubstate});
    }
    _subscribedTo = nullptr;
}

}  // namespace Corvane::Lair
