#pragma once

#include "core/pools/scene/IBakeable.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/skills/BasicSkillDataWrapper.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/skills/TargetSkillDataWrapper.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"
#include "units/npc/skills/INpcAnimatedSkill.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit::Components {
class MovementComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// The cast the melee area skills share: no target search and no approach; the unit stops where it
// stands, plays the cast animation at speed 1 with its event timeline, starts the cooldown (speed 1)
// and may not be replaced until the animation's OnCanMove event. The start event plays the cast
// effect at the unit; the kind decides what its apply events do. The attack's Range and Radius are
// scaled once, at set-up, by the unit's size.
//
// Lifetime contract: Release ends a cast under way (its timeline) before it drops its references.
class NpcInPlaceAttackSkill : public Components::EntityComponentBase<0, Skills::IUnitSkillComponent>,
                              public Pool::Scene::IBakeable,
                              public INpcAnimatedSkill {
public:
    static constexpr int TargetQueryCapacity = 5;

    NpcInPlaceAttackSkill() = default;
    NpcInPlaceAttackSkill(const NpcInPlaceAttackSkill& other) : EntityComponentBase(other), IBakeable(), INpcAnimatedSkill() {}
    NpcInPlaceAttackSkill& operator=(const NpcInPlaceAttackSkill&) = delete;

    bool GetCanBeCancelled() const override { return _canBeCancelled; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override;
    bool Setup() override;
    void Release() override;
    bool IsAvailable() override { return _currentCooldown <= 0.0f; }
    float CurrentCooldown() const final { return _currentCooldown; }
    void SetCurrentCooldown(float seconds) final { _currentCooldown = seconds; }
    float* PlainCooldown() final { return &_currentCooldown; }
    void Cast() override;
    void CancelCast() override;
    void Bake() override;
    void BakeAnimationEvents(const Platform::Animator& animator) override;

    bool IsCasting() const { return _casting; }

protected:
    virtual AnimationSkillDefinitionWrapper& CastWrapper() = 0;
    // The attack whose Range and Radius follow the unit's size; none for a kind without one.
    virtual OffensiveSkillDefinitionWrapper* ScaledAttack() { return nullptr; }
    virtual void OnApply() = 0;
    virtual void OnEndApply() {}
    virtual void OnStartAnimation();
    virtual void OnCastStarted() {}
    // The animation ended or the cast was cancelled.
    virtual void OnCastEnded() {}
    // Whether the end of the animation ends the cast (a timed kind ends by its own clock).
    virtual bool EndsWithAnimation() const { return true; }
    // Whether the cooldown starts at the cast (a timed kind starts it at its end).
    virtual bool StartsCooldownAtCast() const { return true; }
    virtual void ReleaseDefinition() = 0;

    // One hit around a point with the wrapper's radius, damage and options.
    bool HitAround(OffensiveSkillDefinitionWrapper& attack, Platform::Vector3 center);
    void Finish();

    Skills::BasicSkillDataWrapper _basicSkillDataWrapper;
    Skills::TargetSkillDataWrapper _targetSkillDataWrapper;
    Components::MovementComponent* _movement = nullptr;
    Platform::Transform* _casterTransform = nullptr;
    bool _canBeCancelled = true;

private:
    void OnAnimationEvent(int eventId);
    void OnAnimationFinished();

    float _currentCooldown = 0.0f;
    bool _casting = false;
    bool _scaled = false;
};

}  // namespace Corvane::Gameplay::Unit::Npc
