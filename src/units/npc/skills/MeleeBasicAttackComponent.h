#pragma once

#include "core/pools/scene/IBakeable.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/BasicSkillDataWrapper.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/skills/TargetSkillDataWrapper.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"
#include "units/npc/skills/INpcAnimatedSkill.h"
#include "units/npc/skills/MeleeBasicAttackDefinition.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit::Npc {

// The basic melee attack, the shape every NPC skill follows: find the nearest enemy (a forced target
// stays), walk into place (re-targeted every 0.4 s), then play the attack animation, whose apply
// event hits every enemy in a circle in front of the unit; the cooldown starts when the attack starts.
// While the unit approaches, the target's death or another skill ends the cast; once the attack has
// started it runs to the end of its animation.
//
// Lifetime contract: Release ends a cast under way (its timeline and its follower) before it drops its
// references, so neither the animation timeline nor the follower manager reaches a released skill.
class MeleeBasicAttackComponent : public Components::EntityComponentBase<EntityComponentIds::MeleeBasicAttackComponent, Skills::IUnitSkillComponent>,
                                  public Pool::Scene::IBakeable,
                                  public INpcAnimatedSkill {
public:
    static constexpr int TargetQueryCapacity = 5;

    int SpecificComponentId = 0;
    MeleeBasicAttackDefinition Definition;

    MeleeBasicAttackComponent() = default;
    // A template's copy: the settings, without the running state.
    MeleeBasicAttackComponent(const MeleeBasicAttackComponent& other);
    MeleeBasicAttackComponent& operator=(const MeleeBasicAttackComponent&) = delete;

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool GetCanBeCancelled() const override { return _canBeCanceled; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override;
    bool Setup() override;
    void Release() override;
    bool IsAvailable() override { return _currentCooldown <= 0.0f; }
    float CurrentCooldown() const override { return _currentCooldown; }
    void SetCurrentCooldown(float seconds) override { _currentCooldown = seconds; }
    void Cast() override;
    void CancelCast() override { EndSkillCast(); }
    int UniqueComponentTypeId() const override { return EntityComponentIds::MeleeBasicAttackComponent + SpecificComponentId; }
    void Bake() override;
    void BakeAnimationEvents(const Platform::Animator& animator) override;

    bool IsBasicAttack() const { return Definition.Basic.IsBasicAttack; }
    bool IsCasting() const { return _casting; }
    float AttackSpeed() const { return _attackSpeed; }

protected:
    void SetAttackSpeed();
    void EndSkillCast();
    void OnAnimationEvent(int eventId);
    void OnAnimationFinished() { EndSkillCast(); }
    void OnReachTarget();
    void OnTargetChange(Components::CombatantComponent*) { EndSkillCast(); }
    Platform::Vector3 GetBestPosition();

private:
    float _currentCooldown = 0.0f;
    bool _canBeCanceled = true;
    bool _casting = false;
    bool _playGfx = false;
    float _attackSpeed = 1.0f;
    Skills::BasicSkillDataWrapper _basicSkillDataWrapper;
    MovementSkillDataWrapper _movementSkillDataWrapper;
    Skills::TargetSkillDataWrapper _targetSkillDataWrapper;
    Platform::Transform* _casterTransform = nullptr;
};

}  // namespace Corvane::Gameplay::Unit::Npc
