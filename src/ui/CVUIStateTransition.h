#pragma once

#include "platform/engine/ObjectRef.h"

namespace Corvane::UI {

class CVUIState;

// An authored edge to a substate: the wait (real time) between the old substate's exit and the new
// one's entering, and whether the switch runs under the black fade.
struct CVUIStateTransition {
    Platform::ObjectRef<CVUIState> TargetState;
    float Delay = 0.0f;
    bool UseBlackFade = false;
};

}  // namespace Corvane::UI
