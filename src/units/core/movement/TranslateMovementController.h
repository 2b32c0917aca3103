#pragma once

namespace Corvane::Gameplay::Unit::Components {
class MovementComponent;
class StatusComponent;
}

namespace Corvane::Gameplay::Unit::Movement {

// Moves a unit by code along its forward direction at its current speed; the animator is not
// written and the animation's own motion is ignored.
// A status of none means the without-effects speeds throughout.
class TranslateMovementController {
public:
    static void Setup(Components::MovementComponent& movement);
    static void Move(Components::MovementComponent& movement, Components::StatusComponent* status);
    static void MoveWithoutEffects(Components::MovementComponent& movement);
    static void Accelerate(Components::MovementComponent& movement, Components::StatusComponent* status);
    static void AccelerateWithoutEffect(Components::MovementComponent& movement);
    static void Break(Components::MovementComponent& movement, Components::StatusComponent* status);
    static void BreakWithoutEffects(Components::MovementComponent& movement);
    static void IteratePath(Components::MovementComponent& movement, Components::StatusComponent* status);
    static void IteratePathWithoutEffects(Components::MovementComponent& movement);
};

}  // namespace Corvane::Gameplay::Unit::Movement
