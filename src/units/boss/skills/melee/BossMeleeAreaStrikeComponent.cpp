/*
 * Plays a one-hit area strike, either around the boss or just ahead of it, depending on _shape.
 * Cast chooses the way in by shape and by who controls the boss, and StartBody then starts the
 * animation, the timeline and the cooldown. Damage is not dealt there but in OnAnimationEvent,
 * when the apply event arrives. Finishing and cancelling share OnAnimationFinished as their way
 * out.
 */
#include "units/boss/skills/melee/BossMeleeAreaStrikeComponent.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

// Returns false, with nothing else set up, when there is no boss to take.
bool BossMeleeAreaStrikeComponent::Setup() {
    if (!TakeBoss()) return false;
    // Scaled first, because the gizmo and the find-and-follow below are given the resulting
    // AttackRange.
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(5);
    const bool player = _bossType.Controller == Bosses::BossController::Player;
    // The line gizmo is just for the player's forward strike. An AI boss gets find-and-follow for
    // either shape, and the player's around strike needs neither.
    if (_shape == Shape::Forward && player) {
        SetupGizmo(GizmoType::Line, Definition.DamageSettings.AttackRange, Definition.DamageSettings.DamageRadius, false);
    } else if (!player) {
        SetupFindAndFollow(Definition.DamageSettings.AttackRange, _shape == Shape::Around);
    }
    SetAttackSpeed();
    return true;
}

void BossMeleeAreaStrikeComponent::Cast() {
    if (_boss == nullptr) return;
    const bool player = _bossType.Controller == Bosses::BossController::Player;
    if (_shape == Shape::Around) {
        // The AI's walk calls the body itself; the player's boss strikes where it stands.
        if (!player) {
            if (_preCaster != nullptr) _preCaster->Start();
            return;
        }
        StartBody();
        return;
    }
    StartPreCasterAndCast(true);
}

void BossMeleeAreaStrikeComponent::StartBody() {
    // The around strike calls StartCast here because its Cast goes to the body or the pre-caster
    // without doing so.
    if (_shape == Shape::Around) StartCast();
    // The strike cannot be cancelled from here until the can-move event sets the type to Anything.
    _cancelationType = BossSkillCancelationType::Nothing;
    AnimationUtil::PlayAnimationWithDefaultTransition(_boss->AnimationComponent, Settings().AnimationName, 1.0f);
    // Set before the timeline starts, which is played at _attackSpeed.
    SetAttackSpeed();
    PlayTimeline(_attackSpeed);
    MovementUtil::StopMovement(_boss->MovementComponent);
    if (auto* caster = Caster()) Skills::SkillUtil::StartBossSkillCooldownAndNotify(*caster, *this);
    if (_shape == Shape::Forward) LookAtTargetCastVector();
    PlayOnCastCameraEffects();
}

void BossMeleeAreaStrikeComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        // A strike whose content names no cast effect plays none: 0 is no pooled effect.
        if (Settings().GfxCast.Gfx != 0 && _basicSkillDataWrapper.WorldEntity != nullptr &&
            _basicSkillDataWrapper.WorldEntity->Transform != nullptr) {
            const Platform::Transform& t = *_basicSkillDataWrapper.WorldEntity->Transform;
            IBossSkillServices::Current().PlayPooledGfxAt(Settings().GfxCast.Gfx, t, t.LocalScale(), _attackSpeed);
        }
        return;
    }
    if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
        return;
    }
    if (eventId != SkillEventsIds::OnSkillApply() || _boss->GetTransform() == nullptr) return;
    PlayOnApplyCameraEffects();
    const Platform::Transform& t = *_boss->GetTransform();
    const auto& damage = Definition.DamageSettings;
    // The forward circle is centred half a radius ahead, so it also covers some ground behind the
    // boss: with DamageRadius 4 the centre is 2 units ahead and the circle reaches 6 ahead and 2
    // behind.
    const Platform::Vector3 centre =
        _shape == Shape::Around ? t.Position() : t.Position() + t.Forward() * (damage.DamageRadius * 0.5f);
    DamageInAreaWrapper area;
    area.Combatant = &_boss->CombatantComponent;
    area.AreaCenter = centre;
    area.Radius = damage.DamageRadius;
    area.UnitsInAreaResult = _targetSkillDataWrapper.UnitsInAreaResult.get();
    // The options are copied first and then given this strike's damage and source; the other order
    // would overwrite both.
    area.DamageOptions = damage.DamageOptions;
    area.DamageOptions.Damage = damage.Damage;
    area.DamageOptions.DamageSource = centre;
    area.WorldEntity = &_boss->WorldEntityComponent;
    CombatUtil::DealDamageInRadius(area);
}

void BossMeleeAreaStrikeComponent::OnAnimationFinished() {
    // The forward strike keeps its cancelation type between casts; it is only read while it runs.
    if (_shape == Shape::Around) {
        Finilize();
    } else {
        FinishCast();
    }
}

// Stops the pre-caster and the timeline before the shared finish, so a cancel during the approach
// and one during the strike end the same way.
void BossMeleeAreaStrikeComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelPreCaster();
    CancelTimeline(_attackSpeed);
    OnAnimationFinished();
}

void BossMeleeAreaStrikeComponent::Bake() {
    if (_boss != nullptr) IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
}

void BossMeleeAreaStrikeComponent::Release() {
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
