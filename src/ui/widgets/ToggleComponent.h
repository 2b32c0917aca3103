#pragma once

#include <vector>

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/ui/Widget.h"
#include "ui/widgets/ToggleState.h"

namespace Corvane::UI {

class UIButtonEnhanced;

// A three-state toggle: a click flips it between activated and disabled and reports (its id, the new
// state); a locked toggle, or one whose interaction is locked, ignores clicks. Disabled and locked
// paint the child widgets with the button's disabled colour; activated gives them back their own.
// Each toggle takes the next number of GlobalID when it is created.
class ToggleComponent : public Platform::Component {
public:
    ToggleState State = ToggleState::ACTIVATED;
    bool LockedInteraction = false;
    Platform::ObjectRef<UIButtonEnhanced> ButtonEnhanced;
    std::vector<Platform::ObjectRef<Platform::UI::Widget>> ChildWidgets;
    // The child widgets' own colours, index-aligned with ChildWidgets; taken when it is created
    // unless authored.
    std::vector<Platform::Color> ChildWidgetsColorsCached;
    int UniqueID = 0;
    Callback<int, ToggleState> OnToggleCallback{1, false};

    static inline int GlobalID = 0;

    void Awake() override;
    // Bound to the toggle's click.
    void OnToggle();
    // A value outside the three states is refused (logged) and changes nothing.
    void SetState(ToggleState state);
};

}  // namespace Corvane::UI
