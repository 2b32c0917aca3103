/*
 * Drives a unit's speed by writing it to the animator; no position is written here. Each Move call
 * first settles the stop and speed-change flags, then takes at most one path step through
 * MovementUtil, then one acceleration or braking step. All state lives in the movement component,
 * so the controller itself keeps nothing between calls. The variants without effects run the same
 * code with a null status.
 */
#include "units/core/movement/RootMotionMovementController.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "units/core/combat/ValuesUtil.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/movement/RootMotionTransferer.h"

namespace Corvane::Gameplay::Unit::Movement {

using Components::MovementComponent;
using Components::StatusComponent;
using MoveState = MovementComponent::MoveState;
using AccelerateState = MovementComponent::AccelerateState;

void RootMotionMovementController::Setup(MovementComponent& movement) {
    // A unit with no transferer is left as it is.
    if (auto* transferer = movement.RootMotionTransferer.Get()) transferer->Handle = true;
}

void RootMotionMovementController::Move(MovementComponent& movement, StatusComponent* status) {
    if (!movement.ShouldMove) {
        movement.CurrentMoveState = MoveState::Stopped;
        if (movement.CurrentMoveSpeed > 0.0f) movement.CurrentAccelerateState = AccelerateState::Breaking;
    }
    // Only a drop needs handling while accelerating, since Accelerate reads the target again on
    // each call. Braking ignores the change because Break works out its own pace.
    if (movement.SpeedChanged && movement.CurrentMoveState != MoveState::Stopped) {
        const float target = MovementUtil::GetMoveSpeed(movement, status);
        switch (movement.CurrentAccelerateState) {
            case AccelerateState::Stopped:
                if (target > movement.CurrentMoveSpeed) {
                    movement.CurrentAccelerateState = AccelerateState::Accelerating;
                } else {
                    MovementUtil::SetSpeedAndStopAccelerating(movement, target);
                }
                break;
            case AccelerateState::Accelerating:
                if (target < movement.CurrentMoveSpeed) MovementUtil::SetSpeedAndStopAccelerating(movement, target);
                break;
            case AccelerateState::Breaking: break;
        }
    }
    // Cleared even for a stopped unit, whose next acceleration reads the current target anyway.
    movement.SpeedChanged = false;
    if (movement.CurrentMoveState == MoveState::IteratingPath) {
        MovementUtil::IteratePath(movement);
    } else if (movement.CurrentMoveState == MoveState::RestartPath) {
        MovementUtil::ReestartPath(movement);
    }
    // Read after the path step, so a change that step makes to the accelerate state counts in this
    // same call.
    if (movement.CurrentAccelerateState == AccelerateState::Breaking) {
        Break(movement, status);
    } else if (movement.CurrentAccelerateState == AccelerateState::Accelerating) {
        Accelerate(movement, status);
    }
}

void RootMotionMovementController::MoveWithoutEffects(MovementComponent& movement) { Move(movement, nullptr); }

void RootMotionMovementController::Accelerate(MovementComponent& movement, StatusComponent* status) {
    movement.TargetMoveSpeed = MovementUtil::GetMoveSpeed(movement, status);
    if (movement.TargetMoveSpeed > movement.CurrentMoveSpeed) {
        const float step = ValuesUtil::GetAccelerationVelocity(movement.TargetMoveSpeed);
        movement.CurrentMoveSpeed = std::min(movement.CurrentMoveSpeed + step, movement.TargetMoveSpeed);
        MovementUtil::WriteAnimatorSpeeds(movement);
    } else {
        // Reached one call after the target is met: at 4.8 with target 5 and step 0.5, this call
        // clamps to 5 and the next one ends the acceleration. The current speed is left untouched.
        movement.CurrentAccelerateState = AccelerateState::Stopped;
    }
}

void RootMotionMovementController::AccelerateWithoutEffects(MovementComponent& movement) { Accelerate(movement, nullptr); }

void RootMotionMovementController::Break(MovementComponent& movement, StatusComponent*) {
    // Braking follows the unit's own pace: a slow or a root does not make it stop faster.
    movement.TargetMoveSpeed = MovementUtil::GetMoveSpeedWithoutEffects(movement);
    if (movement.CurrentMoveSpeed > 0.0f) {
        const float step = ValuesUtil::GetAccelerationVelocity(movement.TargetMoveSpeed);
        // The step comes from the unit's full pace, not its current speed, so it doesn't shrink as
        // the unit slows. With a step of 0.4, a speed of 1 goes to 0.6, 0.2, then 0, and a fourth
        // call sets Stopped.
        movement.CurrentMoveSpeed = std::max(movement.CurrentMoveSpeed - step, 0.0f);
        MovementUtil::WriteAnimatorSpeeds(movement);
    } else {
        movement.CurrentAccelerateState = AccelerateState::Stopped;
    }
}

void RootMotionMovementController::BreakWithoutEffects(MovementComponent& movement) { Break(movement, nullptr); }

}  // namespace Corvane::Gameplay::Unit::Movement
