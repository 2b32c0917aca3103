#pragma once

#include <vector>

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::UI {

class UIButtonCheckboxEnhanced;

// Keeps a selection of the checkbox buttons in its object and below: one at a time with
// LimitToOne, else several. The selection list (in the order of selection) is the truth; the
// checkboxes only show it. Its registrations on the checkboxes go with it.
class UICheckboxHandler : public Platform::Component {
public:
    bool LimitToOne = false;
    Callback<int> OnSelect{1, false};
    Callback<int> OnDeselect{1, false};

    void SelectCheckBox(int buttonIndex, bool forceButton);
    const std::vector<int>& SelectedCheckboxes() const { return _selectedCheckboxes; }

    void Awake() override;
    void OnDestroy() override;

private:
    UIButtonCheckboxEnhanced* Checkbox(int index) const;

    std::vector<int> _selectedCheckboxes;
    std::vector<Platform::ObjectRef<UIButtonCheckboxEnhanced>> _checkboxList;
};

}  // namespace Corvane::UI
