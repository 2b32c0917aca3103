#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/pathfinding/IPathModifier.h"
#include "units/core/entities/Attribute.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/movement/KnockbackInstance.h"
#include "units/core/movement/LerpInstance.h"
#include "units/core/movement/MovementBehaviour.h"

namespace Platform {
class Animator;
}
namespace Platform::Pathfinding {
class Path;
}
namespace Corvane::Gameplay::Unit::Movement {
class RootMotionTransferer;
}

namespace Corvane::Gameplay::Unit::Components {

class StatusComponent;
class IUnitComponent;

// A walking unit's movement: its settings (speed, turning, reach distance, path modifiers, graph),
// the path it walks and the one it waits for, the speed it accelerates to or brakes from, and the
// knockback and throw curves. MovementUtil sets it up and releases it; the movement manager moves it
// every frame. A copy (a cloned unit's settings) takes the settings only, never the paths.
class MovementComponent final : public EntityComponentBase<EntityComponentIds::MovementComponent> {
public:
    enum class MoveState : std::int32_t { Stopped = 0, RestartPath = 10, IteratingPath = 30 };
    enum class AccelerateState : std::int32_t { Stopped = 0, Accelerating = 1, Breaking = 2 };
    using PathReady = void (*)(MovementComponent&, Platform::Pathfinding::Path&);

    MovementComponent() = default;
    MovementComponent(const MovementComponent& other);
    MovementComponent& operator=(const MovementComponent&) = delete;
    // Gives back any path still held or awaited, so the path finder never answers a dead component.
    ~MovementComponent() override;

    // Settings.
    float TurningSpeed = 0.0f;
    float MinDistance = std::numeric_limits<float>::denorm_min();
    std::vector<std::shared_ptr<Platform::Pathfinding::IPathModifier>> Modifiers;
    float SpeedMultiplier = 1.0f;
    // Where the movement manager's list last held it (-1: not held), a hint that lets a wake find its
    // entry without a search; a copy holds none. In the room the settings leave, so the component's
    // size and its lines stay as they were.
    int MoveSlot = -1;
    std::string FootStepSound;
    std::uint32_t PathGraphMask = 0u;

    // Set up by MovementUtil.
    Platform::ObjectRef<Movement::RootMotionTransferer> RootMotionTransferer;
    float MinDistanceSqr = std::numeric_limits<float>::denorm_min();
    float SizeMultiplier = 1.0f;
    Platform::Vector3 TargetPosition;
    Platform::Vector3 FinalTargetPosition;
    Platform::Animator* Animator = nullptr;
    // The animator's ids of "MoveSpeed" and "AnimSpeed".
    int MoveSpeedHash = 0;
    int AnimSpeedHash = 0;
    Platform::Transform* Transform = nullptr;
    Callback<> OnReachTarget{1};
    Platform::Pathfinding::Path* CurrentPath = nullptr;
    Platform::Pathfinding::Path* CalculatingPath = nullptr;
    int CurrentWayPointIndex = 0;
    // Its place in the path service's list of units holding paths (-1: none), so that taking and
    // handing back a path costs no search however many units walk; a copy holds none.
    int PathHolderSlot = -1;
    PathReady PathCallback = nullptr;
    Movement::KnockbackInstance KnockbackInstance;
    Movement::LerpInstance LerpInstance;
    IUnitComponent* UnitComponent = nullptr;
    StatusComponent* Status = nullptr;

    // What the movement pass and the unit's frame read of every unit every frame, packed last: in the
    // unit's bundle the status and the attribute handles follow. Whoever writes the states, ShouldMove,
    // the speeds, SpeedChanged or the behaviour other than through MovementUtil calls
    // MovementManager::Wake after, as a unit at rest is passed over until then.
    float CurrentMoveSpeed = 0.0f;
    float TargetMoveSpeed = 0.0f;
    Movement::MovementBehaviour CurrentBehaviour = Movement::MovementBehaviour::RootMotion;
    bool ShouldMove = false;
    bool SpeedChanged = false;
    MoveState CurrentMoveState = MoveState::Stopped;
    AccelerateState CurrentAccelerateState = AccelerateState::Stopped;
    Attribute Speed;
};

}  // namespace Corvane::Gameplay::Unit::Components
