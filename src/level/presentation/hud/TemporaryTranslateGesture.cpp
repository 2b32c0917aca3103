/*
 * Follows the primary pointer and calls the handler after storing the new position but before
 * overwriting the previous one, which is what DeltaPosition relies on.
 */
#include "level/presentation/hud/TemporaryTranslateGesture.h"

#include "platform/input/Touchscreen.h"

namespace Corvane::Gameplay::Inputs {

void TemporaryTranslateGesture::Update() {
    using Platform::Touchscreen;
    // The press frame starts from the pointer's own position, so its delta is zero.
    if (Touchscreen::PrimaryDown()) PreviousScreenPosition = Touchscreen::PrimaryPosition();
    if (!Touchscreen::PrimaryHeld() || Touchscreen::touchCount() > 1) return;
    ScreenPosition = Touchscreen::PrimaryPosition();
    if (_transformed && _owner) {
        // A copy: the handler may replace itself.
        const Handler handler = _transformed;
        handler(*this);
    }
    PreviousScreenPosition = ScreenPosition;
}

}  // namespace Corvane::Gameplay::Inputs
