#include "app/adapters/ClassSkillsEvents.h"

#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::App {

ClassSkillsEvents::~ClassSkillsEvents() { Uninstall(); }

void ClassSkillsEvents::Install() {
    Current = this;
    _installed = true;
    UI::CVUIStateMachine::EnterStateStartObserver = [this](UI::CVUIPanelType type) {
        _enterStateStart.Call(static_cast<int>(type));
    };
}

void ClassSkillsEvents::Uninstall() {
    if (!_installed) return;
    _installed = false;
    if (Current == this) Current = nullptr;
    UI::CVUIStateMachine::EnterStateStartObserver = nullptr;
}

Callback<>* ClassSkillsEvents::CurrentStateExitStart() {
    UI::CVUIState* current = UI::CVUIState::CurrentState();
    return current != nullptr ? &current->OnExitStateStart : nullptr;
}

}  // namespace Corvane::App
