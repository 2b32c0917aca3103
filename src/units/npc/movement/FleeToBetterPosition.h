#pragma once

#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/BasicSkillDataWrapper.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/npc/movement/FleeToBetterPositionDefinition.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// A hurt unit runs to an ally of a chosen role: it wins any choice while the unit has lost more than a
// tenth of its health in the current five-second window and such an ally is within RangeToLook. It
// never marks its caster as casting nor starts a cooldown, so the controller keeps choosing while
// the unit runs.
class FleeToBetterPosition final : public Components::EntityComponentBase<EntityComponentIds::FleeToBetterPosition, Skills::IUnitSkillComponent> {
public:
    FleeToBetterPositionDefinition Definition;

    FleeToBetterPosition() = default;
    FleeToBetterPosition(const FleeToBetterPosition& other) : EntityComponentBase(other), Definition(other.Definition) {}
    FleeToBetterPosition& operator=(const FleeToBetterPosition&) = delete;

    bool Setup() override;
    void Release() override;
    bool IsAvailable() override { return _currentCooldown <= 0.0f; }
    float CurrentCooldown() const final { return _currentCooldown; }
    void SetCurrentCooldown(float seconds) final { _currentCooldown = seconds; }
    float* PlainCooldown() final { return &_currentCooldown; }
    void Cast() override;
    void CancelCast() override { EndSkillCast(); }
    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool GetCanBeCancelled() const override { return _canBeCanceled; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override { return 1.0f; }
    bool IsBasicAttack() const { return false; }

    void EndSkillCast();
    bool IsFollowing() const { return _following; }

private:
    IEntity* FindAlly();
    Platform::Vector3 GetBestPosition();
    void OnReachTarget();
    void OnTargetChange(Components::CombatantComponent*) { EndSkillCast(); }

    float _currentCooldown = 0.0f;
    bool _canBeCanceled = true;
    bool _following = false;
    MovementSkillDataWrapper _movementSkillDataWrapper;
    Skills::BasicSkillDataWrapper _basicSkillDataWrapper;
};

}  // namespace Corvane::Gameplay::Unit::Npc
