#pragma once

#include <cstdint>
#include <memory>

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/boss/skills/GfxUse.h"
#include "units/boss/skills/GizmoType.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/boss/skills/IBossSkillPreCaster.h"
#include "units/core/entities/BossType.h"
#include "units/core/skills/BossBasicSkillDataWrapper.h"
#include "units/core/skills/BossSkillCancelationType.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/core/skills/TargetSkillDataWrapper.h"

namespace Corvane::Gameplay::Unit::Bosses {
class Boss;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// The frame every boss skill shares: its owner link and component id (a base per kind plus the
// asset's offset), cooldown, owning boss, data wrappers, cancelation type, attack speed and
// pre-caster, with the common steps of set-up, cast, finish, cancel and release. Each skill calls the
// steps it needs in its own order.
//
// Lifetime contract: every callback a skill hands out (timeline, pre-caster, timers) checks that the
// skill is still set up; Release cancels the running timeline and drops the pre-caster, so nothing
// reaches a released skill. A skill is released before its boss goes away (Boss::ReleaseSkills).
class BossSkillComponent : public Skills::IBossSkillComponent {
public:
    // Attack speeds at or below this (zero, negative, not a number) count as this: times are divided by it.
    static constexpr float MinAttackSpeed = 0.1f;

    explicit BossSkillComponent(int baseComponentId) : _baseComponentId(baseComponentId) {}
    BossSkillComponent(const BossSkillComponent& other) : IBossSkillComponent(), _baseComponentId(other._baseComponentId) {}
    BossSkillComponent& operator=(const BossSkillComponent&) = delete;

    IEntity* Entity() const override { return _entity; }
    void SetEntity(IEntity* entity) override { _entity = entity; }
    int UniqueComponentTypeId() const override { return _baseComponentId + Settings().AditionalComponentId; }

    float CurrentCooldown() const override { return _currentCooldown; }
    void SetCurrentCooldown(float seconds) override { _currentCooldown = seconds; }
    // Cooled down, and its bake ended: cast before its timeline arrives, it would fire none of its effects.
    bool IsAvailable() override { return _currentCooldown <= 0.0f && IsBaked(); }
    bool IsBaked() const { return !Settings().BakeTask.IsRunning(); }
    Skills::SkillPriority CalculatePriority(Components::BossSkillCasterComponent& caster) override;
    std::int32_t GetCurrentCancelationType() const override { return _cancelationType; }

    virtual BasicBossSkillSettings& Settings() = 0;
    virtual const BasicBossSkillSettings& Settings() const = 0;

    bool IsSetUp() const { return _boss != nullptr; }
    float AttackSpeed() const { return _attackSpeed; }
    IBossSkillPreCaster* PreCaster() const { return _preCaster.get(); }

    // The guarded attack speed: not a number, zero and below become MinAttackSpeed.
    static float ClampAttackSpeed(float speed) { return speed > MinAttackSpeed ? speed : MinAttackSpeed; }

protected:
    // Step 1 and 2: the owner as a boss and its kind; false when the owner is not a boss.
    bool TakeBoss();
    // Step 3: range and radius times the boss's x scale, once per set-up.
    void ScaleAttackRange(BasicBossSkillDamageSettings& damage) const;
    float BossScaleX() const;
    // Step 4: the wrapper with the callbacks the skill asks for.
    void SetupBasicWrapper(bool withEvents, bool withFinish, bool withTargetChange);
    // Step 5.
    void SetupTargetWrapper(int capacity = 5);
    // Step 7: the pre-casters, through the installed services.
    void SetupFindAndFollow(float range, bool completeWithInnerCast);
    void SetupGizmo(GizmoType type, float range, float radius, bool createGizmoOnlyOnce = false);
    // Step 7 of a skill aimed at the ground: the player's boss drags a gauge of the radius, any other
    // walks into reach of its target first; both then complete through OnPreCasterComplete.
    void SetupGaugeOrApproach(float range, float radius);
    // Step 8.
    void SetAttackSpeed();
    float CurrentAttackSpeed() const;

    // Cast steps 1 to 3; false when the pre-caster is absent or found nothing.
    bool StartPreCasterAndCast(bool setManualCancel);
    void StartCast();
    // An unaimed cast: the player's boss casts where it stands (InnerCast); the AI walks into reach of
    // its target first (its pre-caster marks the boss as casting and completes with InnerCast).
    void CastHereOrApproach();
    void FinishCast();
    // Template Finilize: Anything, then the caster's finish.
    void Finilize();
    void CancelTimeline(float speed);
    void CancelPreCaster();
    void PlayTimeline(float speed);
    // The usual start of an animated body: the skill's animation at speed 1, the attack speed, the
    // event timeline at that speed, the boss stopped and the cooldown started.
    void PlayAnimatedBody();
    // Once aimed: no cancel until OnCanMove, the animated body, the boss turned to the aim and the
    // on-cast camera effects.
    void PlayAimedBody();
    // A cancel that leaves what the cast already placed (areas, shots, chains) running.
    void CancelKeepingPlaced();
    void StartCooldown();
    // The cast effect at the boss (with its scale) or parented to it, at the attack speed.
    GfxUse PlayCastGfxAtBoss();
    GfxUse PlayCastGfxReparented();
    // The area record of a hit at the centre with the settings' damage; the source is the centre.
    DamageInAreaWrapper MakeArea(Platform::Vector3 centre, const BasicBossSkillDamageSettings& damage);
    Platform::Vector3 BossPosition() const;
    void PlayOnCastCameraEffects();
    void PlayOnApplyCameraEffects();
    // The bake of the cast effect alone (no clip, no sound group), for the skills whose bake is only
    // that: loaded from the boss class's own effects and pooled with the settings' capacity.
    void BakeCastGfxOnly();
    void LookAtTargetCastVector();
    void LookAtCurrentTarget();
    // Release steps 1, 2, 5 and 6 (the Definition's own release is the skill's).
    void ReleaseCommon();

    Components::BossSkillCasterComponent* Caster() const;

    // Called only while the skill is set up.
    virtual void OnAnimationEvent(int eventId) { (void)eventId; }
    virtual void OnAnimationFinished() {}
    virtual void OnTargetChange(Components::CombatantComponent* combatant) { (void)combatant; }
    virtual void OnPreCasterComplete() {}
    virtual void InnerCast() {}

    Bosses::Boss* _boss = nullptr;
    Bosses::BossType _bossType;
    Skills::BossBasicSkillDataWrapper _basicSkillDataWrapper;
    Skills::TargetSkillDataWrapper _targetSkillDataWrapper;
    std::int32_t _cancelationType = Skills::BossSkillCancelationType::Nothing;
    float _attackSpeed = 1.0f;
    std::unique_ptr<IBossSkillPreCaster> _preCaster;

private:
    void TargetChanged(Components::CombatantComponent* combatant);

    IEntity* _entity = nullptr;
    int _baseComponentId;
    // Counts the pre-caster's completions and cancels, to tell one that came inside its Start.
    unsigned _preCasterAnswers = 0;
    float _currentCooldown = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
