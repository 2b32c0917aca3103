/*
 * Passes each touch callback on to its event only while IsEnabled is set, and otherwise drops it.
 */
#include "platform/ui/Button.h"

namespace Platform::UI {

void Button::OnClick() {
    if (IsEnabled) OnClickEvent.Raise();
}

void Button::OnDoubleClick() {
    if (IsEnabled) OnDoubleClickEvent.Raise();
}

void Button::OnLongPress(bool pressed, bool released) {
    if (IsEnabled) OnLongPressEvent.Raise(pressed, released);
}

}  // namespace Platform::UI
