#pragma once

#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace Platform {
class Animator;
}

namespace Corvane::Gameplay::Unit {

// Plays one of the model's rare idles (states IdleRare01 to IdleRare03) every 8 to 15 seconds of game
// time, never the same one twice in a row, so that a crowd of one model does not move in lockstep.
// A model without an animator gets none.
class RareIdleController : public Platform::Component {
public:
    void Awake() override;
    int LastIdle() const { return _lastIdle; }

private:
    Platform::Task Loop();

    Platform::Animator* _bossAnimator = nullptr;
    int _nextIdle = 0;
    int _lastIdle = 0;
};

}  // namespace Corvane::Gameplay::Unit
