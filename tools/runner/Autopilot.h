#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::UI {
class GenericConfirmationPopup;
}

// The runner's player: when a popup waits for an answer it taps its OK or confirm button with the touch
// driver, as a finger would, and says so.
class Autopilot : public Platform::Component {
public:
    // Told of each popup answered: its title and the button's name. The runner's road listens.
    static inline std::function<void(const std::string& title, const std::string& button)> Answered;
    // While it says so for a popup's title, that popup is left open: a road holds a notice whose
    // answer would end the game until it has done what must happen first.
    static inline std::function<bool(const std::string& title)> Holds;

    void Update() override;

private:
    Platform::ObjectRef<Corvane::UI::GenericConfirmationPopup> answered_;
};
