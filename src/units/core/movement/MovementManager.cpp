#include "units/core/movement/MovementManager.h"

#include <algorithm>
#include <cassert>

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Prefetch.h"
#include "platform/engine/Time.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/movement/RootMotionMovementController.h"
#include "units/core/movement/RootMotionTransferer.h"
#include "units/core/movement/StationaryMovementController.h"
#include "units/core/movement/TranslateMovementController.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Movement {

MovementManager::State& MovementManager::S() { return UnitContext::StateOf<State>(); }

using Components::MovementComponent;
using Components::StatusComponent;
using Platform::Vector3;

namespace {

constexpr int PrefetchAhead = 4;

Vector3 Quadratic(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * t * u) + p2 * (t * t);
}

}  // namespace

void MovementManager::Setup() {
    Release();
    S()._instance = std::make_unique<MovementManager>();
    S()._moveComponents = std::make_unique<Collections::CVList<MovementStatusWrapper>>(Capacity);
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance.get());
}

void MovementManager::Release() {
    if (S()._instance != nullptr) GameLoop::GameLoopManager::UnregisterUpdate(S()._instance.get());
    S()._instance.reset();
    S()._moveComponents.reset();
}

void MovementManager::AddMoveComponent(MovementComponent& movement, StatusComponent* status) {
    if (S()._moveComponents == nullptr) return;
    movement.MoveSlot = S()._moveComponents->Count;
    S()._moveComponents->Add(MovementStatusWrapper{&movement, status});
}

void MovementManager::AddMoveComponentWithoutEffects(MovementComponent& movement) { AddMoveComponent(movement, nullptr); }

void MovementManager::RemoveMoveComponent(MovementComponent& movement) {
    // A component that was never added (a template's dormant copy) makes no state on its way out.
    State* s = UnitContext::FindStateOf<State>();
    if (s == nullptr || s->_moveComponents == nullptr) return;
    for (int i = 0; i < s->_moveComponents->Count; ++i) {
        if ((*s->_moveComponents)[i].MovementComponent == &movement) {
            s->_moveComponents->RemoveAt(i);
            movement.MoveSlot = -1;
            return;
        }
    }
}

MovementStatusWrapper* MovementManager::EntryOf(Collections::CVList<MovementStatusWrapper>& list, MovementComponent& movement) {
    // An entry only ever moves down the list (a removal shifts those after it; an addition goes last
    // and sets the hint), so it lies at or below its hint: at it, unless units before it have left.
    for (int i = std::min(movement.MoveSlot, list.Count - 1); i >= 0; --i) {
        if (list[i].MovementComponent == &movement) {
            movement.MoveSlot = i;
            return &list[i];
        }
    }
    return nullptr;
}

void MovementManager::Wake(MovementComponent& movement) {
    if (movement.MoveSlot < 0) return;
    State* s = UnitContext::FindStateOf<State>();
    if (s == nullptr || s->_moveComponents == nullptr) return;
    if (MovementStatusWrapper* entry = EntryOf(*s->_moveComponents, movement)) entry->SetResting(false);
}

void MovementManager::MarkSpeedChanged(MovementComponent& movement) {
    movement.SpeedChanged = true;
    Wake(movement);
}

bool MovementManager::AtRest(const MovementComponent& movement, const StatusComponent* status) {
    if (status != nullptr && (StatusUtil::HasStatus(*status, EntityStatus::Throwed) || StatusUtil::HasStatus(*status, EntityStatus::Knockbacking))) {
        return false;
    }
    switch (movement.CurrentBehaviour) {
        case MovementBehaviour::Stationary:
        case MovementBehaviour::Ball: return true;
        case MovementBehaviour::RootMotion:
            // The step takes a speed change in only while moving, but clears the mark in any case.
            if (movement.SpeedChanged) return false;
            [[fallthrough]];
        case MovementBehaviour::Translate:
            // A unit told not to move that still has speed starts braking at its next step.
            return movement.CurrentMoveState == MovementComponent::MoveState::Stopped &&
                   movement.CurrentAccelerateState == MovementComponent::AccelerateState::Stopped &&
                   (movement.ShouldMove || !(movement.CurrentMoveSpeed > 0.0f));
    }
    return false;
}

void MovementManager::OnUpdate() {
    // The state is looked up once, as the fight keeps it for the whole frame; its list and count are
    // read again at every step: a unit's move may release another, or the whole manager.
    const State& state = S();
    for (int i = 0; state._moveComponents != nullptr && i < state._moveComponents->Count; ++i) {
        const auto& moving = *state._moveComponents;
        // A crowd's components outgrow the cache: those of the unit a few steps on are asked for now.
        if (i + PrefetchAhead < moving.Count) {
            const MovementStatusWrapper next = moving[i + PrefetchAhead];
            if (!next.Resting()) {
                Platform::Prefetch(&next.MovementComponent->CurrentBehaviour);
                Platform::Prefetch(&next.MovementComponent->CurrentMoveState);
                if (next.StatusComponent() != nullptr) Platform::Prefetch(next.StatusComponent());
            }
        }
        const MovementStatusWrapper pair = moving[i];
        // Most of a crowd stands while it fights, and its step would change nothing: it costs the
        // list's entry alone. A change that is not woken would leave the unit standing for ever.
        if (pair.Resting()) {
            assert(AtRest(*pair.MovementComponent, pair.StatusComponent()) && "a unit's movement changed without MovementManager::Wake");
            continue;
        }
        MovementComponent& movement = *pair.MovementComponent;
        StatusComponent* const status = pair.StatusComponent();
        if (status != nullptr) {
            if (StatusUtil::HasStatus(*status, EntityStatus::Throwed)) {
                UpdateThrow(movement);
                continue;
            }
            if (StatusUtil::HasStatus(*status, EntityStatus::Knockbacking)) {
                UpdateKnockback(movement);
                continue;
            }
        }
        switch (movement.CurrentBehaviour) {
            case MovementBehaviour::Translate:
                if (status != nullptr) {
                    TranslateMovementController::Move(movement, status);
                } else {
                    TranslateMovementController::MoveWithoutEffects(movement);
                }
                break;
            case MovementBehaviour::RootMotion:
                if (status != nullptr) {
                    RootMotionMovementController::Move(movement, status);
                } else {
                    RootMotionMovementController::MoveWithoutEffects(movement);
                }
                break;
            case MovementBehaviour::Stationary:
            case MovementBehaviour::Ball: break;
        }
        // The step may have let units go (this one among them) and moved the list's entries.
        if (AtRest(movement, status) && state._moveComponents != nullptr) {
            if (MovementStatusWrapper* entry = EntryOf(*state._moveComponents, movement)) entry->SetResting(true);
        }
    }
}

void MovementManager::UpdateThrow(MovementComponent& movement) {
    const auto& l = movement.LerpInstance;
    const float t = l.Duration > 0.0f ? (Platform::Time::time() - l.StartTime) / l.Duration : 1.0f;
    if (movement.Transform == nullptr) return;
    if (t < 1.0f) {
        movement.Transform->SetPosition(Quadratic(t, l.InitialPosition, l.MidPosition, l.FinalPosition));
        return;
    }
    movement.Transform->SetPosition(l.FinalPosition);
    Platform::Quaternion q = movement.Transform->Rotation();
    q.x = 0.0f;
    q.z = 0.0f;
    movement.Transform->SetRotation(q);
    if (movement.Status != nullptr) {
        StatusUtil::RemoveStatus(*movement.Status, EntityStatus::Throwed);
        StatusUtil::RemoveStatus(*movement.Status, EntityStatus::Paused);
    }
}

void MovementManager::UpdateKnockback(MovementComponent& movement) {
    const auto& k = movement.KnockbackInstance;
    const float t = k.Duration > 0.0f ? (Platform::Time::time() - k.StartTime) / k.Duration : 1.0f;
    if (movement.Transform == nullptr) return;
    if (t < 1.0f) {
        movement.Transform->SetPosition(Quadratic(t, k.InitialPosition, k.MidPosition, k.FinalPosition));
        return;
    }
    movement.Transform->SetPosition(k.FinalPosition);
    if (movement.Status != nullptr) StatusUtil::RemoveStatus(*movement.Status, EntityStatus::Knockbacking);
}

void MovementManager::ChangeBehaviour(MovementComponent& movement, MovementBehaviour behaviour) {
    switch (behaviour) {
        case MovementBehaviour::Stationary: StationaryMovementController::Setup(movement); break;
        case MovementBehaviour::Translate: TranslateMovementController::Setup(movement); break;
        case MovementBehaviour::RootMotion: RootMotionMovementController::Setup(movement); break;
        case MovementBehaviour::Ball: break;
    }
}

void MovementManager::GoToPosition(MovementComponent& movement, Vector3 position) {
    if (!MovementUtil::IsWhitinMinDistance(movement, position)) {
        switch (movement.CurrentBehaviour) {
            case MovementBehaviour::RootMotion:
            case MovementBehaviour::Translate: PathfindUtil::StartPath(movement, position, false); return;
            case MovementBehaviour::Ball: return;
            case MovementBehaviour::Stationary: break;
        }
    }
    movement.OnReachTarget.Call();
}

void MovementManager::HandlePlayerInput(MovementComponent& bossMovement, Vector3 position) {
    if (bossMovement.CurrentBehaviour == MovementBehaviour::RootMotion || bossMovement.CurrentBehaviour == MovementBehaviour::Translate) {
        PathfindUtil::StartPath(bossMovement, position, false);
    }
}

}  // namespace Corvane::Gameplay::Unit::Movement
