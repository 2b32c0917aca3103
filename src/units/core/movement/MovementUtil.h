#pragma once

#include "platform/math/Vector3.h"
#include "units/core/movement/MovementBehaviour.h"

namespace Platform {
class Animator;
class Transform;
}
namespace Platform::Pathfinding {
class Path;
}
namespace Corvane::Gameplay::Unit::Components {
class MovementComponent;
class StatusComponent;
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit {

// The movement rules: set-up and release of a unit's movement, walking along paths (requested
// through PathfindUtil, answered on a later frame), stopping, knockbacks, throws, blinks and the
// speed functions the movement controllers use. The frame-by-frame motion is the movement manager's.
class MovementUtil {
public:
    static constexpr float KnockbackVelocityNumber = 22.0f;
    static constexpr float ThrowConst = 0.017f;
    // How far short of the first obstacle on its line a thrown unit lands.
    static constexpr float ThrowObstacleMargin = 1.0f;

    static void SetupMovementComponent(Components::WorldEntityComponent& world, Components::MovementComponent& movement,
                                       Components::StatusComponent& status);
    static void ReleaseMovementComponent(Components::MovementComponent& movement);
    // Gives the movement the animator its speeds are written to, declaring the two speeds on it: an
    // animator keeps only the parameters it declared, and the speeds are set by id.
    static void UseAnimator(Components::MovementComponent& movement, Platform::Animator* animator);

    // Asks for a path; walking starts when it is ready.
    static void StartMovement(Components::MovementComponent& movement, Platform::Vector3 targetPosition);
    static void StopMovement(Components::MovementComponent& movement);
    static bool IsMoving(const Components::MovementComponent& movement);
    static bool IsWhitinMinDistance(const Components::MovementComponent& movement, Platform::Vector3 targetPosition);
    static void SetSpeedAndStopAccelerating(Components::MovementComponent& movement, float targetSpeed);
    static void ChangeBehaviour(Components::MovementComponent& movement, Movement::MovementBehaviour behaviour);

    // Teleports to the point (its height replaced by the unit's unless already there) and raises
    // OnReachTarget; false when the unit was already within its minimum distance.
    static bool BlinkToPosition(Components::MovementComponent& movement, Platform::Vector3 targetPosition);

    // Pushes the unit away from the source (distance x a random 0.8 to 1.2, landing snapped to
    // walkable ground) on an arc of the given height; returns its duration,
    // ((d + height) / 22) / velocityMultiplier seconds. A source on the unit pushes it backwards.
    static float StartKnockback(Components::MovementComponent& movement, float distance, Platform::Vector3 source, float height);
    static float StartKnockbackCustomVelocity(Components::MovementComponent& movement, float distance, Platform::Vector3 source,
                                              float height, float velocityMultiplier);
    // Throws the unit from its height toward the target; it lands at the target when the line there
    // is clear, otherwise 1 unit short of the first obstacle on the line (never behind its start),
    // always on walkable ground. Returns the duration (2h + distance) x 0.017 seconds.
    static float StartThrow(Components::MovementComponent& movement, Platform::Vector3 targetPosition);
    static Platform::Vector3 GetThrowLandingPoint(Platform::Vector3 start, Platform::Vector3 targetPosition);

    // Path following.
    static void OnPathCallback(Components::MovementComponent& movement, Platform::Pathfinding::Path& path);
    // No route to the target: the unit stops waiting and brakes.
    static void OnPathFailed(Components::MovementComponent& movement);
    // The movement pass's own steps of a path (it wakes nothing: the pass looks at the unit again
    // after each step it takes).
    static void ReestartPath(Components::MovementComponent& movement);
    static void IteratePath(Components::MovementComponent& movement);
    // Turns the transform a share (0 to 1) of the way from its facing towards a unit direction.
    // Straight behind (within the facing dot) a share of the opposite direction would never move
    // the facing, so the turn starts towards the transform's right instead.
    static void TurnTowards(Platform::Transform& transform, Platform::Vector3 towards, float share);
    static constexpr float BehindDot = 0.99f;

    // Speeds.
    static float GetMoveSpeed(const Components::MovementComponent& movement, const Components::StatusComponent* status);
    static float GetMoveSpeedWithoutEffects(const Components::MovementComponent& movement);
    static float GetMoveSpeedWithoutScale(const Components::MovementComponent& movement, const Components::StatusComponent* status);
    static float GetMoveSpeedWithoutEffectsWithoutScale(const Components::MovementComponent& movement);
    static float GetAnimSpeed(const Components::MovementComponent& movement);

    // Writes "MoveSpeed" and "AnimSpeed" to the unit's animator.
    static void WriteAnimatorSpeeds(Components::MovementComponent& movement);
};

}  // namespace Corvane::Gameplay::Unit
