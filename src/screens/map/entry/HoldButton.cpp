#include "screens/map/entry/HoldButton.h"

namespace Corvane::GUI::Entry {

void HoldButton::OnLongPress(bool pressed, bool released) {
    (void)released;
    if (pressed) {
        if (_held) return;
        _held = true;
        onHoldStart.Raise();
        return;
    }
    End();
}

// A button hidden or destroyed under the finger receives no release: its hold ends here.
void HoldButton::OnDisable() { End(); }

void HoldButton::End() {
    if (!_held) return;
    _held = false;
    onHoldEnd.Raise();
}

}  // namespace Corvane::GUI::Entry
