/*
 * Gathers the buttons below its object, numbers them and remembers which one is selected. The
 * buttons call SelectButton and DeselectButton from their parent state's events, using the number
 * given in Start, so that number has to match the place in the list.
 */
#include "screens/lair/NavigationBarHandler.h"

#include "platform/engine/GameObject.h"

namespace Corvane::Lair {

void NavigationBarHandler::Start() {
    Started = true;
    _buttons.clear();
    int index = 0;
    for (auto* button : GetGameObject()->GetComponentsInChildren<NavigationBarButton>(true)) {
        button->BarHandler = this;
        button->ButtonIndex = index++;
        button->SetSelected(false);
        _buttons.emplace_back(button);
    }
    // Needs its own pass: InitialCheck can call SelectButton, which refuses an index the list has
    // not reached yet.
    for (auto& button : _buttons) {
        if (auto* b = button.Get()) b->InitialCheck();
    }
}

void NavigationBarHandler::OnEnable() {
    if (!Started) return;
    for (auto& button : _buttons) {
        if (auto* b = button.Get()) b->InitialCheck();
    }
}

// The switch events pass false and count on DeselectButton having run first; a switch-out arriving
// afterwards would clear the new button instead.
void NavigationBarHandler::SelectButton(int buttonIndex, bool deselectOthers) {
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(_buttons.size())) return;
    for (int i = 0; i < static_cast<int>(_buttons.size()); ++i) {
        auto* b = _buttons[static_cast<std::size_t>(i)].Get();
        if (b == nullptr) continue;
        if (i == buttonIndex) {
            b->SetSelected(true);
        } else if (deselectOthers) {
            b->SetSelected(false);
        }
    }
    _currentButton = buttonIndex;
}

void NavigationBarHandler::DeselectButton() {
    if (_currentButton < 0 || _currentButton >= static_cast<int>(_buttons.size())) return;
    if (auto* b = _buttons[static_cast<std::size_t>(_currentButton)].Get()) b->SetSelected(false);
    _currentButton = -1;
}

}  // namespace Corvane::Lair
