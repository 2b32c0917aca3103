#pragma once

#include <cstdint>

#include "core/collections/Callback.h"
#include "platform/engine/Transform.h"
#include "units/core/entities/Attribute.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"

namespace Corvane::Gameplay::Unit::Components {

class StatusComponent;

// Movement state of a unit: what the rules read and stop. The walking itself (paths, speed changes,
// knockback arcs) is the movement manager's.
class MovementComponent final : public EntityComponentBase<EntityComponentIds::MovementComponent> {
public:
    enum class MoveState : std::int32_t { Stopped = 0, Moving = 1 };
    enum class AccelerationState : std::int32_t { Resting = 0, Accelerating = 1, Decelerating = 2 };

    Platform::Transform* Transform = nullptr;
    Attribute Speed;
    bool SpeedChanged = false;
    StatusComponent* Status = nullptr;
    Callback<> OnReachTarget{1};
    MoveState CurrentMoveState = MoveState::Stopped;
    AccelerationState CurrentAccelerationState = AccelerationState::Resting;
    std::uint32_t PathGraphMask = 0u;
};

}  // namespace Corvane::Gameplay::Unit::Components
