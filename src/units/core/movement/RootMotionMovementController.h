#pragma once

namespace Corvane::Gameplay::Unit::Components {
class MovementComponent;
class StatusComponent;
}

namespace Corvane::Gameplay::Unit::Movement {

// Moves a unit whose walk animation carries it: steers it along its path and accelerates or brakes
// the speed it gives the animator ("MoveSpeed", "AnimSpeed"). A speed change while walking is
// taken at once when it drops and as a new acceleration when it rises.
// A status of none means the without-effects speeds throughout.
class RootMotionMovementController {
public:
    static void Setup(Components::MovementComponent& movement);
    static void Move(Components::MovementComponent& movement, Components::StatusComponent* status);
    static void MoveWithoutEffects(Components::MovementComponent& movement);
    static void Accelerate(Components::MovementComponent& movement, Components::StatusComponent* status);
    static void AccelerateWithoutEffects(Components::MovementComponent& movement);
    static void Break(Components::MovementComponent& movement, Components::StatusComponent* status);
    static void BreakWithoutEffects(Components::MovementComponent& movement);

};

}  // namespace Corvane::Gameplay::Unit::Movement
