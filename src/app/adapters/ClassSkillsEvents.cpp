/*
 * Relays the state machines' single enter-state-start observer to the installed instance's
 * callback.
 */
#include "app/adapters/ClassSkillsEvents.h"

#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::App {

ClassSkillsEvents::~ClassSkillsEvents() { Uninstall(); }

void ClassSkillsEvents::Install() {
    Current = this;
    _installed = true;
    _observing = this;
    UI::CVUIStateMachine::EnterStateStartObserver = &ForwardEnterStateStart;
}

void ClassSkillsEvents::ForwardEnterStateStart(UI::CVUIPanelType type) {
    if (_observing != nullptr) _observing->_enterStateStart.Call(static_cast<int>(type));
}

void ClassSkillsEvents::Uninstall() {
    if (!_installed) return;
    _installed = false;
    if (Current == this) Current = nullptr;
    // After A and then B install, A's Uninstall stops here, and B keeps the observer.
    if (_observing != this) return;
    _observing = nullptr;
    UI::CVUIStateMachine::EnterStateStartObserver = nullptr;
}

Callback<>* ClassSkillsEvents::CurrentStateExitStart() {
    UI::CVUIState* current = UI::CVUIState::CurrentState();
    // Points into the state current at this call, so it does not follow a later state change.
    return current != nullptr ? &current->OnExitStateStart : nullptr;
}

}  // namespace Corvane::App
