#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/GoToForcedPositionDefinition.h"
#include "units/core/skills/IUnitSkillComponent.h"

namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
class MovementComponent;
class SkillCasterComponent;
}

namespace Corvane::Gameplay::Unit::Skills {

// The skill a spawn point gives its units so that they first walk to a set position: chosen before
// any other (its priority is the largest), it walks there and, on arrival, leaves the unit when its
// definition says so; it also leaves at the unit's death.
//
// It lives on the unit's scene object (SkillUtil::CreateGoToTargetSkill), so it goes with the unit; leaving the unit destroys
// it at the end of the frame, after the walk that removed it.
class GoToForcedTargetComponent final : public Platform::Component,
                                        public Components::EntityComponentBase<EntityComponentIds::GoToForcedTargetComponent, IUnitSkillComponent> {
public:

    float CurrentCooldownValue = 0.0f;
    std::optional<GoToForcedPositionDefinition> Definition;

    bool Setup() override;
    void Release() override;
    bool IsAvailable() override { return CurrentCooldownValue <= 0.0f; }
    float CurrentCooldown() const final { return CurrentCooldownValue; }
    void SetCurrentCooldown(float seconds) final { CurrentCooldownValue = seconds; }
    float* PlainCooldown() final { return &CurrentCooldownValue; }
    void Cast() override;
    void CancelCast() override;
    ISkillDefinition* GetDefinition() override { return Definition ? &*Definition : nullptr; }
    bool GetCanBeCancelled() const override { return true; }
    SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override { return std::numeric_limits<float>::lowest(); }

    void OnDestroy() override;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<GoToForcedTargetComponent>(*this); }

    GoToForcedTargetComponent() = default;
    GoToForcedTargetComponent(const GoToForcedTargetComponent& other)
        : Platform::Component(other), EntityComponentBase(other), Definition(other.Definition) {}

    bool Active() const { return _active; }
    Platform::Vector3 TargetPosition() const { return _targetPosition; }

private:
    void OnReachTarget();
    void OnUnitDeath(Components::IUnitComponent* unit);
    void FinilizeCast();
    void LeaveUnit();
    bool OwnerAlive() const;

    Components::MovementComponent* _movementComponent = nullptr;
    Components::SkillCasterComponent* _skillCaster = nullptr;
    Components::IUnitComponent* _casterUnit = nullptr;
    bool _active = false;
    bool _reachRegistered = false;
    bool _deathRegistered = false;
    Platform::Vector3 _targetPosition;
};

}  // namespace Corvane::Gameplay::Unit::Skills
