#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "screens/lair/NavigationBarButton.h"

namespace Corvane::Lair {

// The lair's navigation bar: the buttons under it (inactive ones included, in hierarchy order),
// at most one of them selected.
class NavigationBarHandler : public Platform::Component {
public:
    bool Started = false;

    void SelectButton(int buttonIndex, bool deselectOthers);
    void DeselectButton();
    int CurrentButton() const { return _currentButton; }
    const std::vector<Platform::ObjectRef<NavigationBarButton>>& Buttons() const { return _buttons; }

    void Start() override;
    void OnEnable() override;

private:
    std::vector<Platform::ObjectRef<NavigationBarButton>> _buttons;
    int _currentButton = -1;
};

}  // namespace Corvane::Lair
