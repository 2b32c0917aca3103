/*
 * Advances a unit by translating its transform, with a move state that decides whether it follows
 * its path and a separate accelerate state that decides how its speed changes. Move handles the
 * path first and the speed second, so a state set in the first half is acted on in the same call.
 * The variants without effects pass a null status through the same code.
 */
#include "units/core/movement/TranslateMovementController.h"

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

void TranslateMovementController::Setup(MovementComponent& movement) {
    if (auto* transferer = movement.RootMotionTransferer.Get()) transferer->Handle = false;
}

void TranslateMovementController::Move(MovementComponent& movement, StatusComponent* status) {
    if (!movement.ShouldMove) {
        movement.CurrentMoveState = MoveState::Stopped;
        // Braking begins only while there is speed left to lose. The Break call below then takes
        // its first step in this same frame.
        if (movement.CurrentMoveSpeed > 0.0f) movement.CurrentAccelerateState = AccelerateState::Breaking;
    } else if (movement.CurrentMoveState == MoveState::IteratingPath) {
        IteratePath(movement, status);
    } else if (movement.CurrentMoveState == MoveState::RestartPath) {
        MovementUtil::ReestartPath(movement);
    }
    if (movement.CurrentAccelerateState == AccelerateState::Breaking) {
        Break(movement, status);
    } else if (movement.CurrentAccelerateState == AccelerateState::Accelerating) {
        Accelerate(movement, status);
    }
}

void TranslateMovementController::MoveWithoutEffects(MovementComponent& movement) { Move(movement, nullptr); }

// The speed is set anew on each path step, so a changed status counts from the next frame. Forward
// is read after the path step, so a turn made there already steers this frame's move. At speed 3
// and a frame of 0.02 seconds the unit advances 0.06. Braking does not come through here: it
// lowers the speed without moving the transform.
void TranslateMovementController::IteratePath(MovementComponent& movement, StatusComponent* status) {
    MovementUtil::IteratePath(movement);
    movement.CurrentMoveSpeed = MovementUtil::GetMoveSpeedWithoutScale(movement, status);
    if (movement.Transform != nullptr) {
        movement.Transform->Translate(movement.Transform->Forward() * (movement.CurrentMoveSpeed * Platform::Time::deltaTime()));
    }
}

void TranslateMovementController::IteratePathWithoutEffects(MovementComponent& movement) { IteratePath(movement, nullptr); }

void TranslateMovementController::Accelerate(MovementComponent& movement, StatusComponent* status) {
    const float target = MovementUtil::GetMoveSpeed(movement, status);
    if (target > movement.CurrentMoveSpeed) {
        // The cap keeps the speed from passing the target: at 3.8 with a target of 4 and a step of
        // 0.5 it becomes 4, and the next call finds nothing to gain and ends the acceleration.
        movement.CurrentMoveSpeed = std::min(movement.CurrentMoveSpeed + ValuesUtil::GetAccelerationVelocity(target), target);
    } else {
        movement.CurrentAccelerateState = AccelerateState::Stopped;
    }
}

void TranslateMovementController::AccelerateWithoutEffect(MovementComponent& movement) { Accelerate(movement, nullptr); }

void TranslateMovementController::Break(MovementComponent& movement, StatusComponent* status) {
    const float target = MovementUtil::GetMoveSpeed(movement, status);
    // Once braked to a standstill the unit is stopped, as a root-motion unit is a frame after its
    // speed reaches 0: left braking at speed 0 it would count as moving for ever and never choose a
    // skill again.
    if (target > 0.0f && movement.CurrentMoveSpeed > 0.0f) {
        // The step is derived from the target speed, not from the current one. The floor stops it
        // at 0: 0.3 less a step of 0.5 gives 0, and the following call sets Stopped.
        movement.CurrentMoveSpeed = std::max(movement.CurrentMoveSpeed - ValuesUtil::GetAccelerationVelocity(target), 0.0f);
    } else {
        movement.CurrentAccelerateState = AccelerateState::Stopped;
    }
}

void TranslateMovementController::BreakWithoutEffects(MovementComponent& movement) { Break(movement, nullptr); }

}  // namespace Corvane::Gameplay::Unit::Movement
