/*
 * Clears Handle on the unit's root-motion transferer, if it has one, so that its OnAnimatorMove
 * returns early, then ends any walk through MovementUtil.
 */
#include "units/core/movement/StationaryMovementController.h"

#include "units/core/entities/MovementComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/movement/RootMotionTransferer.h"

namespace Corvane::Gameplay::Unit::Movement {

void StationaryMovementController::Setup(Components::MovementComponent& movement) {
    if (auto* transferer = movement.RootMotionTransferer.Get()) transferer->Handle = false;
    MovementUtil::StopMovement(movement);
}

}  // namespace Corvane::Gameplay::Unit::Movement
