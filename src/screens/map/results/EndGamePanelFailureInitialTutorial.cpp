/*
 * Ends the tutorial through an installed function on the first press after the animation; that
 * press counts even when no function is installed.
 */
#include "screens/map/results/EndGamePanelFailureInitialTutorial.h"

#include "platform/log/LogSink.h"

namespace Corvane::GUI::Panels {

void EndGamePanelFailureInitialTutorial::ReleaseSpiritButton() {
    if (IsAnimating() || _clicked) return;
    _clicked = true;
    if (FinishTutorial == nullptr) {
        Platform::Debug::LogError("EndGamePanelFailureInitialTutorial: nothing ends the tutorial");
        return;
    }
    FinishTutorial();
}

}  // namespace Corvane::GUI::Panels
