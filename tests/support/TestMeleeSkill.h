#pragma once

#include "units/core/combat/DamageOptions.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/BasicSkillDataWrapper.h"
#include "units/core/skills/ISkillDefinition.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/skills/SkillAnimation.h"

namespace TestSupport {

// The settings of the test's melee basic attack.
class TestMeleeDefinition final : public Corvane::Gameplay::Unit::Skills::ISkillDefinition {
public:
    float Cooldown = 1.0f;
    int DefaultPriority = 5;
    float Range = 3.0f;
    Corvane::Gameplay::Unit::DamageOptions Damage;

    float GetCooldown() const override { return Cooldown; }
    int GetDefaultPriority() const override { return DefaultPriority; }
    bool GetIsBasicAttack() const override { return true; }
    Corvane::Gameplay::Unit::Skills::SkillCastPositionChooserType GetPositionChooserType() const override {
        return Corvane::Gameplay::Unit::Skills::SkillCastPositionChooserType::AnyPosition;
    }
};

// A melee basic attack in the shape the unit skills follow: find the nearest enemy within range, make
// it the target, start the cooldown and the animation timeline, hit through the damage pipeline at
// the apply event, finish at the end of the animation; the target's death cancels the cast. Units do
// not walk here, so a target must already stand within range.
class TestMeleeSkill final
    : public Corvane::Gameplay::Unit::Components::EntityComponentBase<Corvane::Gameplay::Unit::EntityComponentIds::MeleeBasicAttackComponent,
                                                                       Corvane::Gameplay::Unit::Skills::IUnitSkillComponent> {
public:
    TestMeleeDefinition Definition;
    Corvane::Gameplay::Unit::Skills::SkillAnimation Animation;

    TestMeleeSkill() = default;
    TestMeleeSkill(const TestMeleeSkill& other);
    TestMeleeSkill& operator=(const TestMeleeSkill&) = delete;

    bool Setup() override;
    void Release() override;
    bool IsAvailable() override;
    float CurrentCooldown() const override { return _cooldown; }
    void SetCurrentCooldown(float seconds) override { _cooldown = seconds; }
    void Cast() override;
    void CancelCast() override;

    Corvane::Gameplay::Unit::Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool GetCanBeCancelled() const override { return _canBeCancelled; }
    Corvane::Gameplay::Unit::Skills::SkillPriority CalculatePriority(Corvane::Gameplay::Unit::Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override { return Definition.Range; }

    int Hits = 0;

private:
    void OnAnimationEvent(int eventId);
    void OnAnimationFinished();
    void OnTargetChange(Corvane::Gameplay::Unit::Components::CombatantComponent* combatant);
    void Finish();
    float AttackSpeed() const;

    Corvane::Gameplay::Unit::Skills::BasicSkillDataWrapper _wrapper;
    float _cooldown = -1.0f;
    bool _canBeCancelled = true;
    bool _casting = false;
};

}  // namespace TestSupport
