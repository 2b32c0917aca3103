#include "units/core/movement/MovementUtil.h"

#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Gameplay::Unit {

using Components::MovementComponent;

void MovementUtil::SetupMovementComponent(Components::WorldEntityComponent& world, MovementComponent& movement,
                                          Components::StatusComponent& status) {
    movement.Transform = world.Transform;
    movement.Status = &status;
    movement.CurrentMoveState = MovementComponent::MoveState::Stopped;
    movement.CurrentAccelerationState = MovementComponent::AccelerationState::Resting;
}

void MovementUtil::ReleaseMovementComponent(MovementComponent& movement) {
    StopMovement(movement);
    movement.Transform = nullptr;
    movement.Status = nullptr;
}

bool MovementUtil::IsMoving(const MovementComponent& movement) {
    return movement.CurrentMoveState != MovementComponent::MoveState::Stopped ||
           movement.CurrentAccelerationState != MovementComponent::AccelerationState::Resting;
}

void MovementUtil::StopMovement(MovementComponent& movement) {
    movement.CurrentMoveState = MovementComponent::MoveState::Stopped;
    movement.CurrentAccelerationState = MovementComponent::AccelerationState::Resting;
}

void MovementUtil::StartKnockback(MovementComponent&, float, Platform::Vector3, float) { ++KnockbacksRequested; }

}  // namespace Corvane::Gameplay::Unit
