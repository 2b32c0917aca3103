#pragma once

#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/EventlessSkillDataWrapper.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/npc/movement/FollowTargetBasedOnSkillsDefinition.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// Walks the unit toward its nearest enemy, to the spot its next ready skill would want. Its priority
// is always the lowest, so the chooser never picks it: code that wants it calls Cast. It keeps
// following until its target dies or it is cancelled.
class FollowTargetBasedOnSkillsComponent final
    : public Components::EntityComponentBase<EntityComponentIds::FollowTargetBasedOnSkillsComponent, Skills::IUnitSkillComponent> {
public:
    FollowTargetBasedOnSkillsDefinition Definition;

    FollowTargetBasedOnSkillsComponent() = default;
    FollowTargetBasedOnSkillsComponent(const FollowTargetBasedOnSkillsComponent& other) : EntityComponentBase(other), Definition(other.Definition) {}
    FollowTargetBasedOnSkillsComponent& operator=(const FollowTargetBasedOnSkillsComponent&) = delete;

    bool Setup() override;
    void Release() override;
    bool IsAvailable() override { return true; }
    float CurrentCooldown() const final { return _currentCooldown; }
    void SetCurrentCooldown(float seconds) final { _currentCooldown = seconds; }
    float* PlainCooldown() final { return &_currentCooldown; }
    void Cast() override;
    void CancelCast() override { EndSkillCast(); }
    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool GetCanBeCancelled() const override { return true; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent&) override;
    float EffectiveRange() const override { return Definition.Range; }
    bool IsBasicAttack() const { return false; }
    bool IsFollowing() const { return _active; }

private:
    void EndSkillCast();
    Platform::Vector3 GetBestPosition();
    void OnReachTarget() {}
    void OnTargetChange(Components::CombatantComponent*) { EndSkillCast(); }

    float _currentCooldown = 0.0f;
    bool _active = false;
    Skills::EventlessSkillDataWrapper _eventlessSkillDataWrapper;
    MovementSkillDataWrapper _movementSkillDataWrapper;
};

}  // namespace Corvane::Gameplay::Unit::Npc
