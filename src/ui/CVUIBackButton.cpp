/*
 * Decides what one back press does. Screens push keyed actions on a shared stack; a click first
 * checks that nothing is in transition, then takes the first of three that applies: the top
 * action, the top popup, the current state's Back.
 */
#include "ui/CVUIBackButton.h"

#include <iterator>

#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"

namespace Corvane::UI {

void CVUIBackButton::AddCustomAction(int key, BackAction action) {
    // Just the top is compared: pushing A on a stack of A, B gives A, B, A.
    if (!_customActions.empty() && _customActions.back().Key == key) return;
    _customActions.push_back(Entry{key, std::move(action)});
}

void CVUIBackButton::RemoveCustomAction(int key) {
    for (auto it = _customActions.rbegin(); it != _customActions.rend(); ++it) {
        if (it->Key == key) {
            // A reverse iterator's base lies one element further on, so stepping once more first
            // makes it point at the match itself.
            _customActions.erase(std::next(it).base());
            return;
        }
    }
}

void CVUIBackButton::CallButtonClick() {
    // Nothing while a change runs anywhere (transitions locked, the machine or the current state busy,
    // or popups animating) or while currency flights play.
    const CVUIStateMachine* machine = CVUIStateMachine::Instance();
    const CVUIState* current = CVUIState::CurrentState();
    PopupHandler* popups = PopupHandler::Instance();
    if (CVUIStateMachine::IsLocked() || (machine != nullptr && machine->IsAnimating()) ||
        (current != nullptr && current->HasRunningTasks()) || (popups != nullptr && popups->IsAnimating()) ||
        (CVUIState::CurrencyFlightsPlaying != nullptr && CVUIState::CurrencyFlightsPlaying())) {
        return;
    }
    if (!_customActions.empty()) {
        BackAction action = std::move(_customActions.back().Action);
        // Popped before it runs, so the action may itself push or remove entries without losing
        // them.
        _customActions.pop_back();
        if (action) action();
        return;
    }
    if (popups != nullptr && popups->CurrentPopup() != nullptr) {
        popups->ClosePopup();
        return;
    }
    if (CVUIState* state = CVUIState::CurrentState()) state->Back();
}

}  // namespace Corvane::UI
