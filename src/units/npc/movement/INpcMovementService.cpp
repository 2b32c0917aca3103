/*
 * Forwards the static calls to the service in Current, or applies the fallback when there is none,
 * so callers need no null check of their own.
 */
#include "units/npc/movement/INpcMovementService.h"

#include "units/core/entities/MovementComponent.h"
#include "units/core/movement/MovementUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

void INpcMovementService::SendTo(Components::MovementComponent& movement, Platform::Vector3 position) {
    if (Current != nullptr) {
        Current->GoToPosition(movement, position);
        return;
    }
    // The arrival is raised inside this call, so a caller must have its handler registered and its
    // own state set before it sends the unit.
    movement.OnReachTarget.Call();
}

void INpcMovementService::Stop(Components::MovementComponent& movement) {
    if (Current != nullptr) Current->StopMovement(movement);
    // Runs with or without a service, after the service's own stop.
    MovementUtil::StopMovement(movement);
}

MovementBehaviour INpcMovementService::BehaviourOf(const Components::MovementComponent& movement) {
    return Current != nullptr ? Current->GetBehaviour(movement) : MovementBehaviour::RootMotion;
}

void INpcMovementService::SetBehaviour(Components::MovementComponent& movement, MovementBehaviour behaviour) {
    if (Current != nullptr) Current->ChangeBehaviour(movement, behaviour);
}

}  // namespace Corvane::Gameplay::Unit::Npc
