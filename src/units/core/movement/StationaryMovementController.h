#pragma once

namespace Corvane::Gameplay::Unit::Components {
class MovementComponent;
}

namespace Corvane::Gameplay::Unit::Movement {

// A unit that does not walk: its animation's motion is ignored and any walk is stopped.
class StationaryMovementController {
public:
    static void Setup(Components::MovementComponent& movement);
};

}  // namespace Corvane::Gameplay::Unit::Movement
