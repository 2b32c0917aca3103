#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/npc/movement/GoToWaypointDefinition.h"

namespace Corvane::Gameplay::Unit::Components {
class MovementComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// Walks a loop of waypoints, the child transforms of WaypointHolder in child order, one leg per
// cooldown: ready, it wins any choice; it ends on arrival and starts its cooldown then. A leg that
// gets no path ends at once the same way (the unit stays, the next leg follows the cooldown).
class GoToWaypointComponent final : public Components::EntityComponentBase<EntityComponentIds::GoToWaypointComponent, Skills::IUnitSkillComponent> {
public:
    GoToWaypointDefinition Definition;
    Platform::ObjectRef<Platform::Transform> WaypointHolder;

    GoToWaypointComponent() = default;
    GoToWaypointComponent(const GoToWaypointComponent& other)
        : EntityComponentBase(other), Definition(other.Definition), WaypointHolder(other.WaypointHolder) {}
    GoToWaypointComponent& operator=(const GoToWaypointComponent&) = delete;

    // Fails without a holder, without waypoints under it or without a movement component.
    bool Setup() override;
    void Release() override;
    bool IsAvailable() override { return _currentCooldown <= 0.0f; }
    float CurrentCooldown() const final { return _currentCooldown; }
    void SetCurrentCooldown(float seconds) final { _currentCooldown = seconds; }
    float* PlainCooldown() final { return &_currentCooldown; }
    void Cast() override;
    void CancelCast() override;
    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool GetCanBeCancelled() const override { return false; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent&) override;
    float EffectiveRange() const override { return 0.0f; }
    bool IsBasicAttack() const { return false; }

    int CurrentWayPointIndex() const { return _currentWayPointIndex; }
    Platform::Transform* CurrentWayPoint() const { return _currentWayPoint.Get(); }
    bool IsWalking() const { return _active; }

private:
    void OnReachTarget();
    void OnPathFailed();
    void EndCast();

    float _currentCooldown = 0.0f;
    Components::MovementComponent* _movementComponent = nullptr;
    int _currentWayPointIndex = 0;
    Platform::ObjectRef<Platform::Transform> _currentWayPoint;
    Components::SkillCasterComponent* _skillCaster = nullptr;
    bool _active = false;
};

}  // namespace Corvane::Gameplay::Unit::Npc
