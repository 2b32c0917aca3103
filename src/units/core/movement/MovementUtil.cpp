/*
 * Starts and stops a unit's walk, follows its path, and sets up knockbacks, throws and blinks, all
 * by writing the state of its movement component. The frame step that acts on this state belongs
 * to MovementManager, which skips units at rest, so the methods that begin a motion or a braking
 * wake the unit. A path found arrives in OnPathCallback, ReestartPath picks the first waypoint and
 * IteratePath steers along the rest. Knockbacks and throws fill in a curve and add a status, and
 * the manager flies the curve until it ends and removes the status.
 */
#include "units/core/movement/MovementUtil.h"
#include "units/core/effects/SlowEffectApplier.h"

#include <algorithm>
#include <cmath>

#include "core/util/CVRandom.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/pathfinding/Path.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/combat/ValuesUtil.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/entities/EntityComponentCast.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/movement/PathFailureNotices.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/movement/RootMotionTransferer.h"

namespace Corvane::Gameplay::Unit {

using Components::MovementComponent;
using Components::StatusComponent;
using Movement::MovementBehaviour;
using Movement::PathfindUtil;
using Platform::Vector3;
using MoveState = MovementComponent::MoveState;
using AccelerateState = MovementComponent::AccelerateState;

namespace {

Vector3 PositionOf(const MovementComponent& m) { return m.Transform != nullptr ? m.Transform->Position() : Vector3::zero; }

// A unit without a unit component counts as level 1.
float LevelOf(const MovementComponent& m) { return m.UnitComponent != nullptr ? static_cast<float>(m.UnitComponent->GetLevel()) : 1.0f; }

float Multiplier(const MovementComponent& m) { return ValuesUtil::GetMoveSpeedMultiplier(m.Speed.CurrentValue, LevelOf(m)); }

// Rooted is tested first and wins over Slowed, giving 0. A slow takes off one fixed share: were
// the multiplier 0.3, a speed of 2 would become 1.4. Without a status component the speed passes
// unchanged.
float WithEffects(float speed, const StatusComponent* status) {
    if (status == nullptr) return speed;
    if (StatusUtil::HasStatus(*status, EntityStatus::Rooted)) return 0.0f;
    if (StatusUtil::HasStatus(*status, EntityStatus::Slowed)) speed *= 1.0f - SlowEffectApplier::DefaultSlowMultiplier;
    return speed;
}

}  // namespace

// Links the component to its owner's parts and enters it in the manager's list. Pair each setup
// with one release, as AddMoveComponent does not look for duplicates.
void MovementUtil::SetupMovementComponent(Components::WorldEntityComponent& world, MovementComponent& movement, StatusComponent& status) {
    IEntity* owner = movement.Entity() != nullptr ? movement.Entity() : world.Entity();
    movement.Status = &status;
    movement.UnitComponent = owner != nullptr ? EntityComponentCast::Get<Components::IUnitComponent>(*owner, EntityComponentIds::UnitComponent) : nullptr;
    auto* animation = owner != nullptr ? EntityComponentCast::Get<Components::AnimationComponent>(*owner, EntityComponentIds::AnimationComponent) : nullptr;
    movement.MoveSpeedHash = Platform::Animator::StringToHash("MoveSpeed");
    movement.AnimSpeedHash = Platform::Animator::StringToHash("AnimSpeed");
    UseAnimator(movement, animation != nullptr ? animation->Animator : nullptr);
    movement.Transform = world.Transform;
    movement.PathCallback = &MovementUtil::OnPathCallback;
    movement.CurrentMoveState = MoveState::Stopped;
    movement.CurrentAccelerateState = AccelerateState::Stopped;
    movement.ShouldMove = true;
    // Kept squared so that distance checks need no square root. It is worked out here alone, so a
    // MinDistance changed afterwards has no effect until the next setup.
    movement.MinDistanceSqr = movement.MinDistance * movement.MinDistance;
    const float scaleX = movement.Transform != nullptr ? movement.Transform->LocalScale().x : 1.0f;
    // The inverse of the model's scale: a unit scaled to 2 gets 0.5. A scale of 0 falls back to 1
    // to avoid dividing by zero.
    movement.SizeMultiplier = scaleX != 0.0f ? 1.0f / scaleX : 1.0f;
    Movement::MovementManager::AddMoveComponent(movement, &status);
}

// Declares the same two names whose hashes the setup stores, since WriteAnimatorSpeeds writes by
// hash. Null is allowed and leaves the unit without animator writes.
void MovementUtil::UseAnimator(MovementComponent& movement, Platform::Animator* animator) {
    movement.Animator = animator;
    if (animator == nullptr) return;
    animator->DeclareFloat("MoveSpeed");
    animator->DeclareFloat("AnimSpeed");
}

// Paths are let go first, while the component's links still stand. The manager's entry can go last
// because it is found by the component's address, not by the fields cleared here.
void MovementUtil::ReleaseMovementComponent(MovementComponent& movement) {
    PathfindUtil::Forget(movement);
    movement.RootMotionTransferer.Reset();
    movement.PathCallback = nullptr;
    movement.Animator = nullptr;
    movement.Transform = nullptr;
    movement.Status = nullptr;
    movement.UnitComponent = nullptr;
    movement.CurrentMoveState = MoveState::Stopped;
    movement.CurrentAccelerateState = AccelerateState::Stopped;
    movement.MinDistanceSqr = 0.0f;
    movement.SizeMultiplier = 0.0f;
    movement.ShouldMove = false;
    Movement::MovementManager::RemoveMoveComponent(movement);
}

// Unlike MovementManager::GoToPosition, this asks for a path even when the unit already stands at
// the target.
void MovementUtil::StartMovement(MovementComponent& movement, Vector3 targetPosition) {
    PathfindUtil::StartPath(movement, targetPosition, false);
}

// Drops both the path being walked and the one still being calculated, so that no late answer sets
// the unit off again. A walking unit brakes over its next steps instead of halting here.
void MovementUtil::StopMovement(MovementComponent& movement) {
    if (movement.CurrentPath != nullptr) PathfindUtil::FinishPath(movement);
    if (movement.CalculatingPath != nullptr) PathfindUtil::StopPath(movement);
    switch (movement.CurrentBehaviour) {
        case MovementBehaviour::RootMotion:
        case MovementBehaviour::Translate:
            movement.CurrentMoveState = MoveState::Stopped;
            // A unit at rest has nothing to brake: it is stopped at once rather than counting as
            // moving until a movement frame (which a level without walking never runs) brakes it.
            movement.CurrentAccelerateState = movement.CurrentMoveSpeed > 0.0f ? AccelerateState::Breaking : AccelerateState::Stopped;
            break;
        case MovementBehaviour::Stationary: SetSpeedAndStopAccelerating(movement, 0.0f); break;
        case MovementBehaviour::Ball: break;
    }
    // Braking is done by the manager's step, which a resting entry would not get.
    Movement::MovementManager::Wake(movement);
}

// A braking unit still counts as moving, although its move state is already Stopped.
bool MovementUtil::IsMoving(const MovementComponent& movement) {
    return movement.CurrentMoveState != MoveState::Stopped || movement.CurrentAccelerateState != AccelerateState::Stopped;
}

// The comparison is strict and includes height: with a MinDistance of 0.5, a unit exactly 0.5 away
// is not yet within it, and with 0 no position is.
bool MovementUtil::IsWhitinMinDistance(const MovementComponent& movement, Vector3 targetPosition) {
    return (PositionOf(movement) - targetPosition).sqrMagnitude() < movement.MinDistanceSqr;
}

void MovementUtil::WriteAnimatorSpeeds(MovementComponent& movement) {
    if (movement.Animator == nullptr) return;
    movement.Animator->SetFloat(movement.MoveSpeedHash, movement.CurrentMoveSpeed);
    movement.Animator->SetFloat(movement.AnimSpeedHash, GetAnimSpeed(movement));
}

void MovementUtil::SetSpeedAndStopAccelerating(MovementComponent& movement, float targetSpeed) {
    // Set before the animator is written, because GetAnimSpeed reads it.
    movement.CurrentMoveSpeed = targetSpeed;
    WriteAnimatorSpeeds(movement);
    movement.CurrentAccelerateState = AccelerateState::Stopped;
    Movement::MovementManager::Wake(movement);
}

void MovementUtil::ChangeBehaviour(MovementComponent& movement, MovementBehaviour behaviour) {
    // Marks the speed and wakes the unit in one go. The manager's part then runs while
    // CurrentBehaviour still holds the old value, which is replaced only after it.
    Movement::MovementManager::MarkSpeedChanged(movement);
    Movement::MovementManager::ChangeBehaviour(movement, behaviour);
    movement.CurrentBehaviour = behaviour;
    // The stop above ran under the old behaviour and left the unit braking, but no controller moves
    // a stationary unit: it would count as moving for ever and never act again.
    if (behaviour == MovementBehaviour::Stationary) SetSpeedAndStopAccelerating(movement, 0.0f);
}

// The result tells whether the unit really jumped, not whether OnReachTarget was called: a unit
// already close is put exactly on the target and told, yet gets false. Only a missing transform
// leaves the callback out.
bool MovementUtil::BlinkToPosition(MovementComponent& movement, Vector3 targetPosition) {
    if (movement.Transform == nullptr) return false;
    if (IsWhitinMinDistance(movement, targetPosition)) {
        movement.Transform->SetPosition(targetPosition);
        movement.OnReachTarget.Call();
        return false;
    }
    const Vector3 here = movement.Transform->Position();
    // A real jump keeps the unit's height, which also keeps its new facing level.
    targetPosition.y = here.y;
    const Vector3 look = targetPosition - here;
    // A zero vector has no direction to look along, so the unit then keeps its rotation.
    if (look.sqrMagnitude() > 0.0f) movement.Transform->SetRotation(Platform::Quaternion::LookRotation(look));
    movement.Transform->SetPosition(targetPosition);
    movement.OnReachTarget.Call();
    return true;
}

float MovementUtil::StartKnockback(MovementComponent& movement, float distance, Vector3 source, float height) {
    return StartKnockbackCustomVelocity(movement, distance, source, height, 1.0f);
}

float MovementUtil::StartKnockbackCustomVelocity(MovementComponent& movement, float distance, Vector3 source, float height,
                                                 float velocityMultiplier) {
    const float r = Wrappers::CVRandom::GlobalRandom().RangeF(0.8f, 1.2f);
    // The push varies by a fifth either way: a distance of 5 becomes 4 to 6.
    const float d = r * distance;
    const Vector3 position = PositionOf(movement);
    // A source on the unit gives no direction (the zero vector): the unit rises and lands where it stands.
    const Vector3 dir = (source - position).normalized();
    // The direction points at the source, so subtracting it pushes the unit away.
    const Vector3 landing = PathfindUtil::GetNearstPosition(position - dir * d);
    auto& k = movement.KnockbackInstance;
    k.InitialPosition = position;
    k.FinalPosition = landing;
    // This is the curve's control point, which the unit does not touch: halfway through it is
    // lifted by half the height, so a height of 2 raises it by 1 above the middle of the line.
    k.MidPosition = (position + landing) * 0.5f + Vector3::up * height;
    k.Distance = d;
    k.StartTime = Platform::Time::time();
    const float multiplier = velocityMultiplier > 0.0f ? velocityMultiplier : 1.0f;
    // A multiplier of 2 halves the flight time; zero or a negative one counts as 1.
    k.Duration = ((d + height) / KnockbackVelocityNumber) * (1.0f / multiplier);
    Movement::MovementManager::Wake(movement);
    // Added after the curve is complete, because the manager follows the curve for as long as the
    // status is there.
    if (movement.Status != nullptr) StatusUtil::AddStatus(*movement.Status, EntityStatus::Knockbacking);
    return k.Duration;
}

// Probes the straight ground line from start to target and lands short of the first blocked point,
// even if the ground behind it is free.
Vector3 MovementUtil::GetThrowLandingPoint(Vector3 start, Vector3 targetPosition) {
    start.y = 0.0f;
    targetPosition.y = 0.0f;
    const Vector3 v = targetPosition - start;
    const float length = v.magnitude();
    // With no length there is no direction, and the division below would be by zero.
    if (length <= 0.0f) return PathfindUtil::GetNearstPosition(start);
    const Vector3 dir = v / length;
    // A point is blocked when its nearest position lies more than 0.001 away on the ground plane;
    // height is left out by copying it.
    const auto blocked = [](Vector3 p) {
        Vector3 nearest = PathfindUtil::GetNearstPosition(p);
        nearest.y = p.y;
        return (nearest - p).sqrMagnitude() > 1e-6f;
    };
    constexpr float step = 0.2f;
    float reach = length;
    for (float walked = step;; walked += step) {
        // Capped so that the target itself is the last point probed: a length of 0.5 gives 0.2,
        // 0.4 and 0.5.
        const float at = std::min(walked, length);
        if (blocked(start + dir * at)) {
            // Backs off from the obstacle, but never behind the start.
            reach = std::max(0.0f, at - ThrowObstacleMargin);
            break;
        }
        if (at >= length) break;
    }
    Vector3 landing = PathfindUtil::GetNearstPosition(start + dir * reach);
    landing.y = 0.0f;
    return landing;
}

float MovementUtil::StartThrow(MovementComponent& movement, Vector3 targetPosition) {
    const Vector3 position = PositionOf(movement);
    const float h = position.y;
    const Vector3 s{position.x, 0.0f, position.z};
    const Vector3 landing = GetThrowLandingPoint(s, targetPosition);
    auto& l = movement.LerpInstance;
    l.InitialPosition = {s.x, h, s.z};
    l.FinalPosition = landing;
    l.MidPosition = (s + landing) * 0.5f;
    // With a landing at height 0 the flight peaks at 4/3 of h, a third of the way in: from height
    // 3 it rises to 4 and then falls.
    l.MidPosition.y = 2.0f * h;
    l.Distance = Vector3::Distance(s, landing);
    l.StartTime = Platform::Time::time();
    // Height counts twice: from 1.5 up and 5 along, the time is 8 times ThrowConst.
    l.Duration = (2.0f * h + l.Distance) * ThrowConst;
    Movement::MovementManager::Wake(movement);
    if (movement.Status != nullptr) StatusUtil::AddStatus(*movement.Status, EntityStatus::Throwed);
    return l.Duration;
}

void MovementUtil::OnPathCallback(MovementComponent& movement, Platform::Pathfinding::Path& path) {
    movement.CurrentMoveState = MoveState::RestartPath;
    movement.CurrentAccelerateState = AccelerateState::Accelerating;
    // The old path must go before the new one takes its place, as FinishPath works on the
    // component's current path.
    if (movement.CurrentPath != nullptr) PathfindUtil::FinishPath(movement);
    movement.CurrentPath = &path;
    movement.CalculatingPath = nullptr;
    // Claimed for this unit while it walks the path; FinishPath gives it back.
    path.Claim(&movement);
    Movement::MovementManager::Wake(movement);
}

void MovementUtil::OnPathFailed(MovementComponent& movement) {
    // A unit still walking an earlier path carries on with it; only one without a path is stopped.
    if (movement.CurrentPath == nullptr) {
        movement.CurrentMoveState = MoveState::Stopped;
        movement.CurrentAccelerateState = movement.CurrentMoveSpeed > 0.0f ? AccelerateState::Breaking : AccelerateState::Stopped;
    }
    // Before the notice, whose listeners may let the unit go.
    Movement::MovementManager::Wake(movement);
    // Whoever sent it there learns it will not arrive (the path it may still walk leads elsewhere).
    Movement::PathFailureNotices::Raise(movement);
}

// Picks the waypoint to head for: the end of the first run of points that get no farther from the
// unit, then one further. For a unit at 3 and points at 0, 2, 4 and 6 the squared distances are 9,
// 1, 1 and 9, so 4 is chosen and the unit heads for 6. Without points the index stays -1, which
// IteratePath takes as the end.
void MovementUtil::ReestartPath(MovementComponent& movement) {
    int index = -1;
    if (movement.CurrentPath != nullptr) {
        const auto& points = movement.CurrentPath->VectorPath;
        const Vector3 here = PositionOf(movement);
        float best = 0.0f;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const float d = (points[i] - here).sqrMagnitude();
            // Stopping at the first rise keeps a path that later bends back past the unit from
            // being cut short.
            if (i > 0 && d > best) break;
            best = d;
            index = static_cast<int>(i);
        }
        if (index >= 0 && index + 1 < static_cast<int>(points.size())) ++index;
    }
    movement.CurrentWayPointIndex = index;
    movement.CurrentMoveState = MoveState::IteratingPath;
}

void MovementUtil::IteratePath(MovementComponent& movement) {
    Platform::Pathfinding::Path* path = movement.CurrentPath;
    if (path == nullptr || path->VectorPath.empty() || movement.CurrentWayPointIndex < 0 ||
        movement.CurrentWayPointIndex >= static_cast<int>(path->VectorPath.size())) {
        movement.CurrentMoveState = MoveState::Stopped;
        movement.CurrentAccelerateState = AccelerateState::Breaking;
        // Released, not merely dropped: the pool gets it back.
        PathfindUtil::FinishPath(movement);
        return;
    }
    movement.TargetPosition = path->VectorPath[static_cast<std::size_t>(movement.CurrentWayPointIndex)];
    if (movement.Transform != nullptr) {
        const Vector3 toTarget = movement.TargetPosition - movement.Transform->Position();
        if (toTarget.sqrMagnitude() > 0.0f) {
            // Capped at 1 so that a long frame does not turn past the target: a turning speed of
            // 10 gives 0.2 for a 0.02 s frame, and 1 for 0.15 s.
            const float t = std::clamp(movement.TurningSpeed * Platform::Time::deltaTime(), 0.0f, 1.0f);
            TurnTowards(*movement.Transform, toTarget.normalized(), t);
        }
    }
    // At most one waypoint is passed per step; the next one is steered for from the following
    // step.
    if ((PositionOf(movement) - movement.TargetPosition).sqrMagnitude() < movement.MinDistanceSqr) ++movement.CurrentWayPointIndex;
    if (movement.CurrentWayPointIndex >= static_cast<int>(path->VectorPath.size())) {
        // Both states are set before the callback, so that what its listeners change is not
        // overwritten here. They may also have finished the path, hence the check after it.
        movement.CurrentMoveState = MoveState::Stopped;
        movement.CurrentAccelerateState = AccelerateState::Breaking;
        movement.OnReachTarget.Call();
        if (movement.CurrentPath != nullptr) PathfindUtil::FinishPath(movement);
    }
}

void MovementUtil::TurnTowards(Platform::Transform& transform, Vector3 towards, float share) {
    const Vector3 forward = transform.Forward();
    // Blending towards a point straight behind only shortens the forward vector: a quarter of the
    // way from (0,0,1) to (0,0,-1) is (0,0,0.5), the same facing. Going by the right side gets the
    // turn started. The test expects a towards of length 1.
    const Vector3 goal = Vector3::Dot(forward, towards) <= -BehindDot ? transform.Right() : towards;
    const Vector3 turned = Vector3::Lerp(forward, goal, share);
    if (turned.sqrMagnitude() > 0.0f) transform.SetRotation(Platform::Quaternion::LookRotation(turned));
}

float MovementUtil::GetMoveSpeed(const MovementComponent& movement, const StatusComponent* status) {
    return WithEffects(GetMoveSpeedWithoutEffects(movement), status);
}

float MovementUtil::GetMoveSpeedWithoutEffects(const MovementComponent& movement) {
    return Multiplier(movement) * movement.SizeMultiplier * movement.SpeedMultiplier;
}

float MovementUtil::GetMoveSpeedWithoutScale(const MovementComponent& movement, const StatusComponent* status) {
    return WithEffects(GetMoveSpeedWithoutEffectsWithoutScale(movement), status);
}

float MovementUtil::GetMoveSpeedWithoutEffectsWithoutScale(const MovementComponent& movement) {
    return Multiplier(movement) * movement.SpeedMultiplier;
}

float MovementUtil::GetAnimSpeed(const MovementComponent& movement) {
    const float w = GetMoveSpeedWithoutEffects(movement);
    if (w == 0.0f) return 1.0f;
    return 1.0f + (w - 1.0f) * movement.CurrentMoveSpeed / w;
}

}  // namespace Corvane::Gameplay::Unit
