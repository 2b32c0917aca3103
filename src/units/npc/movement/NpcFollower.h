#pragma once

#include <functional>

#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Unit::Components {
class MovementComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// A unit that follows a moving goal: where it should stand next is asked of its skill every
// re-target. The skill owns it and takes it off the follower manager before it goes away.
struct NpcFollower {
    Components::MovementComponent* Movement = nullptr;
    std::function<Platform::Vector3()> GetNextPosition;
    // Game time of the next re-target; kept by the follower manager.
    float NextRetargetTime = 0.0f;
    bool Following = false;
};

}  // namespace Corvane::Gameplay::Unit::Npc
