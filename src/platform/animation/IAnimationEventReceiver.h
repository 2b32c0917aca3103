#pragma once

#include "platform/animation/AnimationEvent.h"

namespace Platform {

// A component on the animator's object that wants the clips' events. The animator finds the
// receivers on its own object when an event fires, so no receiver is stored and none can be reached
// after it is gone.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace Platform
