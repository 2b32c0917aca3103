#pragma once

#include "ui/BasePanel.h"

namespace Corvane::GUI::Panels {

// The failure screen of the first level, which the tutorial's final cutscene opens when its boss has
// fallen: its one button releases the boss's spirit, which ends the tutorial. A press while the panel
// still animates, and every press after the first, is ignored.
class EndGamePanelFailureInitialTutorial : public UI::BasePanel {
public:
    // Ends the tutorial of the scene (the tutorials install it); none: the button does nothing.
    static inline void (*FinishTutorial)() = nullptr;

    void ReleaseSpiritButton();
    bool Clicked() const { return _clicked; }

private:
    bool _clicked = false;
};

}  // namespace Corvane::GUI::Panels
