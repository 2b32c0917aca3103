#pragma once

#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Unit {

// Gives its model a playback speed between 1 - SpeedRange and 1 + SpeedRange (a presentation choice:
// drawn from the engine's own generator, not the seeded game one).
class RandomAnimationSpeedController : public Platform::Component {
public:
    float SpeedRange = 0.2f;
    void Awake() override;
};

}  // namespace Corvane::Gameplay::Unit
