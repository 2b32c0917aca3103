#include "units/core/movement/MovementUtil.h"

#include "core/util/CVRandom.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"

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

float MovementUtil::StartKnockbackCustomVelocity(MovementComponent& movement, float distance, Platform::Vector3, float height,
                                                 float velocityMultiplier) {
    ++KnockbacksRequested;
    (void)Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().RangeF(0.8f, 1.2f);
    if (movement.Status != nullptr) StatusUtil::AddStatus(*movement.Status, EntityStatus::Knockbacking);
    const float duration = (distance + height) / 22.0f;
    return velocityMultiplier != 0.0f ? duration / velocityMultiplier : duration;
}

}  // namespace Corvane::Gameplay::Unit
