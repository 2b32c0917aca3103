#pragma once

#include <functional>
#include <memory>

#include "core/loop/WaitForSecondsManager.h"
#include "platform/engine/Component.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/npc/movement/WanderDefinition.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::Components {
class CombatantComponent;
class IUnitComponent;
class MovementComponent;
class SkillCasterComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// Strolls around a source point while no enemy is within reach of the unit's skills. A timer refreshes
// its priority every PriorityRefreshRate seconds: an enemy in reach (or a forced target) gives the
// lowest priority and moves the source point to where the unit stands, so the unit later wanders
// around the place where it last met an enemy.
//
// Added at spawn time to a live unit; it lives on the unit's scene object and leaves the unit at its
// death (removed from the caster and destroyed), so a unit back from its pool starts without it.
class WanderComponent final : public Platform::Component,
                              public Components::EntityComponentBase<EntityComponentIds::WanderComponent, Skills::IUnitSkillComponent> {
public:
    WanderDefinition Definition;

    WanderComponent() = default;
    WanderComponent(const WanderComponent& other) : Platform::Component(other), EntityComponentBase(other), Definition(other.Definition) {}
    WanderComponent& operator=(const WanderComponent&) = delete;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<WanderComponent>(*this); }

    bool Setup() override;
    void Release() override;
    bool IsAvailable() override { return _currentCooldown <= 0.0f; }
    float CurrentCooldown() const final { return _currentCooldown; }
    void SetCurrentCooldown(float seconds) final { _currentCooldown = seconds; }
    float* PlainCooldown() final { return &_currentCooldown; }
    void Cast() override;
    void CancelCast() override;
    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool GetCanBeCancelled() const override { return true; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent&) override;
    float EffectiveRange() const override { return Skills::SkillPriority::MinPriority; }
    bool IsBasicAttack() const { return false; }
    void OnDestroy() override;

    bool IsWandering() const { return _active; }
    bool RefreshPending() const { return _currentWaitForSeconds.InstanceId != 0; }
    Platform::Vector3 Destination() const { return _destination; }

private:
    void RefreshPriority();
    void OnReachTarget();
    void EndCast();
    void OnUnitDeath(Components::IUnitComponent*);
    void Unhook();

    float _currentCooldown = 0.0f;
    Components::CombatantComponent* _combatantComponent = nullptr;
    Components::MovementComponent* _movementComponent = nullptr;
    Components::SkillCasterComponent* _skillCaster = nullptr;
    Platform::Transform* _casterTransform = nullptr;
    float _maxSkillRange = 0.0f;
    Tasks::WaitForSecondsManager::WaitForSecondsInstance _currentWaitForSeconds;
    // The priority refresh the timer calls, made at set-up (none once released).
    std::function<void()> _calculatePriorityMethod;
    Skills::SkillPriority _lastPriority;
    Components::IUnitComponent* _casterUnit = nullptr;
    bool _active = false;
    bool _deathRegistered = false;
    Platform::Vector3 _destination;
};

}  // namespace Corvane::Gameplay::Unit::Npc
