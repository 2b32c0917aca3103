/*
 * Patrols a unit around the children of a holder transform, one leg per cast. Cast picks the
 * waypoint, advances the index, binds the arrival and path failure handlers and starts moving.
 * Either handler ends the leg through EndCast and starts the cooldown, whereas CancelCast ends it
 * and stops the movement without one. _active marks a leg under way and keeps late notices from
 * ending it twice.
 */
#include "units/npc/movement/GoToWaypointComponent.h"

#include "units/core/entities/IEntity.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/movement/PathFailureNotices.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

bool GoToWaypointComponent::Setup() {
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    _movementComponent = owner->GetEntityComponent<Components::MovementComponent>(EntityComponentIds::MovementComponent);
    _skillCaster = owner->GetEntityComponent<Components::SkillCasterComponent>(EntityComponentIds::SkillCasterComponent);
    // A holder without waypoints would leave the loop nowhere to go (and the index nothing to wrap on).
    Platform::Transform* holder = WaypointHolder.Get();
    return holder != nullptr && holder->ChildCount() > 0 && _movementComponent != nullptr && _skillCaster != nullptr;
}

// EndCast has to run before the pointers are cleared, as it unbinds the handlers and finishes the
// cast through them.
void GoToWaypointComponent::Release() {
    if (_active) EndCast();
    _movementComponent = nullptr;
    _skillCaster = nullptr;
}

Skills::SkillPriority GoToWaypointComponent::CalculatePriority(Components::SkillCasterComponent&) {
    return _currentCooldown <= 0.0f ? SkillUtil::GetMaxPriority(*this) : SkillUtil::GetMinPriority(*this);
}

void GoToWaypointComponent::Cast() {
    Platform::Transform* holder = WaypointHolder.Get();
    if (holder == nullptr || holder->ChildCount() == 0 || _movementComponent == nullptr || _skillCaster == nullptr) return;
    const auto count = static_cast<int>(holder->ChildCount());
    // The holder may have lost children since the last leg: an index of 4 with 2 left starts again
    // at 0.
    if (_currentWayPointIndex >= count) _currentWayPointIndex = 0;
    Platform::Transform* waypoint = holder->GetChild(static_cast<std::size_t>(_currentWayPointIndex));
    _currentWayPoint = waypoint;
    // Advances at the start of the leg, so a cancelled or failed waypoint is not retried until the
    // loop comes round. With 3 children, index 2 walks to the last one and wraps to 0.
    _currentWayPointIndex = (_currentWayPointIndex + 1) % count;
    _active = true;
    // Handlers and cast state are in place before GoToPosition, so an arrival or failure reported
    // during that call still ends the leg properly.
    _movementComponent->OnReachTarget.Register({this, &GoToWaypointComponent::OnReachTarget});
    Movement::PathFailureNotices::Register(*_movementComponent, {this, &GoToWaypointComponent::OnPathFailed});
    SkillUtil::StartSkillCast(*this, *_skillCaster);
    Movement::MovementManager::GoToPosition(*_movementComponent, waypoint->Position());
}

// Does not check _active itself; its callers do. Both handlers must be unbound here, or the next
// Cast would register them a second time.
void GoToWaypointComponent::EndCast() {
    _active = false;
    if (_movementComponent != nullptr) {
        _movementComponent->OnReachTarget.Unregister({this, &GoToWaypointComponent::OnReachTarget});
        Movement::PathFailureNotices::Unregister(*_movementComponent, {this, &GoToWaypointComponent::OnPathFailed});
    }
    if (_skillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_skillCaster);
}

void GoToWaypointComponent::OnReachTarget() {
    if (!_active) return;
    EndCast();
    if (_skillCaster != nullptr) SkillUtil::StartSkillCooldown(*_skillCaster, 1.0f, *this);
}

void GoToWaypointComponent::OnPathFailed() {
    if (!_active) return;
    // No way to this waypoint: the leg ends as if walked, so the unit goes back to its other skills
    // and tries the next waypoint after the cooldown, instead of casting a walk that never moves.
    EndCast();
    if (_skillCaster != nullptr) SkillUtil::StartSkillCooldown(*_skillCaster, 1.0f, *this);
}

// The leg ends before the unit is stopped, so a notice raised by the stop finds no handler and
// starts no cooldown.
void GoToWaypointComponent::CancelCast() {
    if (!_active) return;
    EndCast();
    if (_movementComponent != nullptr) MovementUtil::StopMovement(*_movementComponent);
}

}  // namespace Corvane::Gameplay::Unit::Npc
