#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::UI {
class GenericConfirmationPopup;
}

// The runner's player: when a popup waits for an answer it taps its OK or confirm button with the touch
// driver, as a finger would, and says so in the log.
class Autopilot : public Platform::Component {
public:
    void Update() override;

private:
    Platform::ObjectRef<Corvane::UI::GenericConfirmationPopup> answered_;
};
