#pragma once

#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Unit {

// Switches off the animation events of its model, so none of them reaches the game.
class AnimationEventSupressor : public Platform::Component {
public:
    void Awake() override;
};

}  // namespace Corvane::Gameplay::Unit
