#pragma once

#include "core/pools/scene/IBakeable.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/skills/BasicSkillDataWrapper.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/skills/LendableCooldown.h"
#include "units/core/skills/TargetSkillDataWrapper.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"
#include "units/npc/skills/INpcAnimatedSkill.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit::Npc {

// The cast sequence the NPC attack skills share: find the nearest enemy (a forced target stays), walk
// into place (re-targeted every 0.4 s), then play the cast animation with its event timeline and
// start the cooldown; the kind decides what its events do. While the unit approaches, the target's
// death or another skill ends the cast; once the animation has started it runs to its end.
//
// Lifetime contract: Release ends a cast under way (its timeline and its follower) before it drops its
// references, so neither the animation timeline nor the follower manager reaches a released skill.
class NpcAttackSkill : public Components::EntityComponentBase<0, Skills::IUnitSkillComponent>,
                       public Pool::Scene::IBakeable,
                       public INpcAnimatedSkill {
public:
    static constexpr int TargetQueryCapacity = 5;

    int SpecificComponentId = 0;

private:
    // Read at each choice, beside the table pointer the same calls read; counted down every frame where
    // it lives, which for a unit's own skills is a float the unit lends it.
    Skills::LendableCooldown _cooldown;

public:
    NpcAttackSkill() = default;
    // A template's copy: the settings, without the running state.
    NpcAttackSkill(const NpcAttackSkill& other)
        : EntityComponentBase(other),
          IBakeable(),
          INpcAnimatedSkill(),
          SpecificComponentId(other.SpecificComponentId),
          _spareTargets(std::make_unique<Queries::QueryResult<IEntity*>>(TargetQueryCapacity)) {}
    NpcAttackSkill& operator=(const NpcAttackSkill&) = delete;

    bool GetCanBeCancelled() const override { return _canBeCanceled; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override;
    bool Setup() override;
    void Release() override;
    bool IsAvailable() override { return _cooldown.Seconds() <= 0.0f; }
    float CurrentCooldown() const final { return _cooldown.Seconds(); }
    void SetCurrentCooldown(float seconds) final { _cooldown.Set(seconds); }
    float* PlainCooldown() final { return _cooldown.Address(); }
    Skills::LendableCooldown* CooldownToLend() final { return &_cooldown; }
    void Cast() override;
    void CancelCast() override { EndSkillCast(); }
    int UniqueComponentTypeId() const override { return BaseComponentId() + SpecificComponentId; }
    void Bake() override;
    void BakeAnimationEvents(const Platform::Animator& animator) override;

    bool IsBasicAttack() const { return const_cast<NpcAttackSkill*>(this)->BasicWrapper().IsBasicAttack; }
    bool IsCasting() const { return _casting; }
    float AttackSpeed() const { return _attackSpeed; }

protected:
    virtual int BaseComponentId() const = 0;
    virtual AnimationSkillDefinitionWrapper& CastWrapper() = 0;
    virtual BasicSkillDefinitionWrapper& BasicWrapper() = 0;
    virtual float ApproachRange() = 0;
    virtual float ApproachMinimumRange() = 0;
    // The OnSkillApply event.
    virtual void OnApply() = 0;
    virtual bool TurnsToTarget() const { return true; }
    virtual bool PlaysCastSound() const { return false; }
    virtual float CastGfxSpeed() const { return _attackSpeed; }
    // Whether the cast effect is checked against the graphics quality.
    virtual bool ChecksGfxQuality() const { return true; }
    // The speed of the return to "Movement" when the cast ends.
    virtual float EndSpeed() const { return _attackSpeed; }
    // Runs when the unit has reached its place, before the animation starts (the attack speed is read).
    virtual void OnAttackStarted() {}
    // Runs at the end of the arrival, once the unit faces its target and the cooldown has started.
    virtual void OnAttackCommitted() {}
    // Whether the target's death still ends the cast once the attack has started.
    virtual bool EndsOnTargetDeathWhileAttacking() const { return false; }
    virtual void ReleaseDefinition() = 0;
    // Runs when a cast under way ends, before the caster is told.
    virtual void OnCastEnded() {}
    // The animation's events: the start event plays the cast effect (and sound), OnSkillApply applies.
    virtual void OnAnimationEvent(int eventId);
    // The target search of Cast: the nearest enemy within range (a forced target stays).
    virtual bool FindTarget(IEntity& owner, Components::CombatantComponent& combatant, Platform::Vector3 position, float range);
    // Starts the attack once the unit stands in place: the cast animation with its event timeline.
    virtual void StartAttackAnimation();
    // Whether the end of a cast clears the unit's current target.
    virtual bool ClearsTargetAtEnd() const { return true; }

    void SetAttackSpeed();
    // For kinds that choose their own target and never walk: the cast under way from here, the
    // target's death registered to end it.
    void BeginAttackCast();
    void SetCanBeCanceled(bool value) { _canBeCanceled = value; }
    void EndSkillCast();
    void OnAnimationFinished() { OnAnimationEnded(); }
    // The end of the cast animation: by default the end of the cast.
    virtual void OnAnimationEnded() { EndSkillCast(); }
    void OnReachTarget();
    void OnTargetChange(Components::CombatantComponent*) { EndSkillCast(); }
    Platform::Vector3 GetBestPosition();

    Skills::BasicSkillDataWrapper _basicSkillDataWrapper;
    Skills::TargetSkillDataWrapper _targetSkillDataWrapper;
    Platform::Transform* _casterTransform = nullptr;

private:
    // The target query's result between a release and the next set-up: made with the copy (a pooled
    // unit's at the level's set-up), so a unit woken mid-level makes none.
    std::unique_ptr<Queries::QueryResult<IEntity*>> _spareTargets;
    bool _canBeCanceled = true;
    bool _casting = false;
    bool _playGfx = false;
    float _attackSpeed = 1.0f;
    MovementSkillDataWrapper _movementSkillDataWrapper;
};

}  // namespace Corvane::Gameplay::Unit::Npc
