/*
 * Holds the tuning, cooldown and running state of one unit's drive. Setup supplies the borrowed
 * pointers and handlers, and Cast does nothing until they are there. The private handlers share
 * one ending with CancelCast, so a drive finishes the same way whatever stops it.
 */
#pragma once

#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/EventlessSkillDataWrapper.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"
#include "units/npc/movement/VehicleSkillDefinition.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit::Npc {

// Drives to a distance band from the nearest enemy and stops there. It never starts a cooldown, so it
// is always available.
class VehicleSkillComponent final : public Components::EntityComponentBase<EntityComponentIds::VehicleSkillComponent, Skills::IUnitSkillComponent> {
public:
    VehicleSkillDefinition Definition;

    VehicleSkillComponent() = default;
    // Beyond the base, a copy takes the tuning alone. It starts idle, with cooldown 0 and empty
    // wrappers, because the original's handlers are bound to the original; it needs its own Setup.
    VehicleSkillComponent(const VehicleSkillComponent& other) : EntityComponentBase(other), Definition(other.Definition) {}
    VehicleSkillComponent& operator=(const VehicleSkillComponent&) = delete;

    bool Setup() override;
    void Release() override;
    bool IsAvailable() override { return _currentCooldown <= 0.0f; }
    float CurrentCooldown() const final { return _currentCooldown; }
    void SetCurrentCooldown(float seconds) final { _currentCooldown = seconds; }
    // Gives direct write access to the field that IsAvailable tests: a positive value written here
    // blocks the skill until it is back at 0 or below.
    float* PlainCooldown() final { return &_currentCooldown; }
    void Cast() override;
    void CancelCast() override { EndSkillCast(); }
    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool GetCanBeCancelled() const override { return true; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override;
    bool IsBasicAttack() const { return Definition.BasicDefition.IsBasicAttack; }
    bool IsDriving() const { return _active; }

private:
    void EndSkillCast();
    Platform::Vector3 GetBestPosition();
    // Arriving ends the drive even if the target moves on afterwards; following it further takes a
    // new Cast.
    void OnReachTarget() { EndSkillCast(); }
    void OnTargetChange(Components::CombatantComponent*) { EndSkillCast(); }

    float _currentCooldown = 0.0f;
    // True from a Cast that found a target until EndSkillCast, which uses it to run its clean-up
    // once per cast.
    bool _active = false;
    Skills::EventlessSkillDataWrapper _eventlessSkillDataWrapper;
    MovementSkillDataWrapper _movementSkillDataWrapper;
    Platform::Transform* _casterTransform = nullptr;
};

}  // namespace Corvane::Gameplay::Unit::Npc
