/*
 * Holds what a running slow needs for its undo: a copy of its record and the receiver's two
 * components.
 */
#pragma once

#include "units/core/effects/SlowEffect.h"
#include "units/core/effects/EffectInstance.h"

namespace Corvane::Gameplay::Unit {

namespace Components {
class StatusComponent;
class MovementComponent;
}

// The running slow of a unit.
class SlowEffectInstance final : public EffectInstance {
public:
    SlowEffect Effect;
    // This and ReceiverMovement stay null when the unit lacks the component; RemoveSlow clears
    // both before the instance goes back.
    Components::StatusComponent* ReceiverStatus = nullptr;
    Components::MovementComponent* ReceiverMovement = nullptr;
};

}  // namespace Corvane::Gameplay::Unit
