/*
 * Numbers the checkbox buttons under its object, listens to their select callbacks and keeps the
 * list of selected indices. A plain notification toggles its index in that list and then updates
 * the checkbox's look, while a forced one is only passed on as a click on the checkbox. An index
 * is valid only against the list built in Awake.
 */
#include "ui/UICheckboxHandler.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "ui/UIButtonCheckboxEnhanced.h"

namespace Corvane::UI {

void UICheckboxHandler::Awake() {
    const auto checkboxes = GetGameObject()->GetComponentsInChildren<UIButtonCheckboxEnhanced>(true);
    for (std::size_t i = 0; i < checkboxes.size(); ++i) {
        // The index equals the position in _checkboxList, which is what lets Checkbox() find the
        // button again from a callback's argument.
        checkboxes[i]->ButtonIndex = static_cast<int>(i);
        checkboxes[i]->OnSelect.Register(Callback<int, bool>::ActionType(this, &UICheckboxHandler::SelectCheckBox));
        _checkboxList.emplace_back(checkboxes[i]);
    }
}

void UICheckboxHandler::OnDestroy() {
    for (const auto& entry : _checkboxList) {
        // A checkbox may be destroyed before this handler, so each weak reference is tested before
        // unregistering the same object and method pair.
        if (UIButtonCheckboxEnhanced* checkbox = entry.Get()) {
            checkbox->OnSelect.Unregister(Callback<int, bool>::ActionType(this, &UICheckboxHandler::SelectCheckBox));
        }
    }
    _checkboxList.clear();
}

UIButtonCheckboxEnhanced* UICheckboxHandler::Checkbox(int index) const {
    if (index < 0 || index >= static_cast<int>(_checkboxList.size())) return nullptr;
    return _checkboxList[static_cast<std::size_t>(index)].Get();
}

void UICheckboxHandler::SelectCheckBox(int buttonIndex, bool forceButton) {
    if (forceButton) {
        if (UIButtonCheckboxEnhanced* checkbox = Checkbox(buttonIndex)) checkbox->OnClick();
        return;
    }
    // With 2 selected, a call for 2 empties the list and reports OnDeselect(2), so the search
    // below misses and 2 is selected again with OnSelect(2).
    if (LimitToOne) {
        while (!_selectedCheckboxes.empty()) {
            // Copied by value, since a deselect handler can change the vector while the index is
            // still needed.
            const int index = _selectedCheckboxes.back();
            if (UIButtonCheckboxEnhanced* checkbox = Checkbox(index)) checkbox->UnselectButton();
            OnDeselect.Call(index);
            // The deselect handlers may have changed the selection; take out this entry only.
            auto it = std::find(_selectedCheckboxes.begin(), _selectedCheckboxes.end(), index);
            if (it != _selectedCheckboxes.end()) _selectedCheckboxes.erase(it);
        }
    }
    auto it = std::find(_selectedCheckboxes.begin(), _selectedCheckboxes.end(), buttonIndex);
    if (it == _selectedCheckboxes.end()) {
        if (UIButtonCheckboxEnhanced* checkbox = Checkbox(buttonIndex)) checkbox->SelectButton();
        _selectedCheckboxes.push_back(buttonIndex);
        OnSelect.Call(buttonIndex);
    } else {
        _selectedCheckboxes.erase(it);
        if (UIButtonCheckboxEnhanced* checkbox = Checkbox(buttonIndex)) checkbox->UnselectButton();
    }
}

}  // namespace Corvane::UI
