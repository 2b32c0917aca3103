#pragma once

namespace Platform {

class Animator;

// A component on the animator's object that applies the animation's root motion itself. An
// animator that has root motion for any of its states calls every such component of its object once
// per frame, after it has advanced, with the frame's displacement in Animator::DeltaPosition() (zero
// in a state without motion); one without root motion calls none. Nothing is stored, so a receiver
// that is gone is never reached.
class IAnimatorMoveReceiver {
public:
    virtual ~IAnimatorMoveReceiver() = default;
    virtual void OnAnimatorMove(Animator& animator) = 0;
};

}  // namespace Platform
