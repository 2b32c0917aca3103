/*
 * Copies a movement component's settings into a new one, and detaches a dying one from path
 * finding and from the movement manager's list.
 */
#include "units/core/entities/MovementComponent.h"

#include "units/core/movement/MovementManager.h"
#include "units/core/movement/PathfindUtil.h"

namespace Corvane::Gameplay::Unit::Components {

// Members missing from this list start at their defaults: both slots are -1, and MinDistanceSqr
// doesn't follow MinDistance.
MovementComponent::MovementComponent(const MovementComponent& other)
    : EntityComponentBase(other),
      TurningSpeed(other.TurningSpeed),
      MinDistance(other.MinDistance),
      Modifiers(other.Modifiers),
      SpeedMultiplier(other.SpeedMultiplier),
      FootStepSound(other.FootStepSound),
      PathGraphMask(other.PathGraphMask),
      CurrentBehaviour(other.CurrentBehaviour),
      Speed(other.Speed) {}

MovementComponent::~MovementComponent() {
    Movement::PathfindUtil::Forget(*this);
    Movement::MovementManager::RemoveMoveComponent(*this);
}

}  // namespace Corvane::Gameplay::Unit::Components
