/*
 * Moves a boss along a straight line during a cast animation and deals area damage around it, with
 * animation events driving the stages. Cast hands over to the pre-caster; its completion measures
 * the leap and starts the animation, start-apply fixes both ends of the path and registers the
 * frame update, and skill-apply deals the damage. OnUpdate interpolates between the values TakeOff
 * stored. The natural end and a cancel both go through Finilize, which takes the component off the
 * loop.
 */
#include "units/boss/skills/ranged/BossRangedJumpExplodeAttackComponent.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using GameLoop::GameLoopManager;
using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;
using Skills::SkillUtil;

bool BossRangedJumpExplodeAttackComponent::Setup() {
    if (!TakeBoss()) return false;
    auto& damage = Definition.DamageSettings;
    // The range is scaled before the gizmo or the follow is made, since both are given
    // damage.AttackRange.
    ScaleAttackRange(damage);
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(5);
    if (_bossType.Controller == Bosses::BossController::Player) {
        SetupGizmo(GizmoType::Gauge, damage.AttackRange, damage.DamageRadius, false);
    } else {
        SetupFindAndFollow(damage.AttackRange, false);
    }
    SetAttackSpeed();
    return true;
}

void BossRangedJumpExplodeAttackComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
}

float BossRangedJumpExplodeAttackComponent::LeapDuration() const {
    // The leap lasts from the start-apply to the end-apply event; without both (or with them in the
    // wrong order) it has no length and the boss lands at once.
    // Read at each cast: the timeline arrives from the bake frames after the set-up.
    const Skills::SkillAnimationEvent* start = SkillUtil::GetEventFromAnimation(Settings().Animation, SkillEventsIds::OnStartApply());
    const Skills::SkillAnimationEvent* end = SkillUtil::GetEventFromAnimation(Settings().Animation, SkillEventsIds::OnEndApply());
    // With start-apply at 0.4 s and end-apply at 1.2 s this gives 0.8 s; OnPreCasterComplete
    // divides it by the attack speed, so at speed 2 the leap takes 0.4 s.
    return start != nullptr && end != nullptr && end->AnimationTime > start->AnimationTime ? end->AnimationTime - start->AnimationTime : 0.0f;
}

void BossRangedJumpExplodeAttackComponent::Cast() { StartPreCasterAndCast(true); }

void BossRangedJumpExplodeAttackComponent::OnPreCasterComplete() {
    _cancelationType = BossSkillCancelationType::Nothing;
    // Refreshed for each cast and before the division below, so the leap's length follows this
    // cast's speed and not the one read in Setup.
    SetAttackSpeed();
    _scaledDuration = LeapDuration() / _attackSpeed;
    PlayAnimatedBody();
    LookAtTargetCastVector();
}

void BossRangedJumpExplodeAttackComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        _gfxInstance = PlayCastGfxReparented();
    } else if (eventId == SkillEventsIds::OnStartApply()) {
        PlayOnCastCameraEffects();
        // Walking stops before the glide begins, so that the movement component and OnUpdate do
        // not both drive the boss.
        MovementUtil::StopMovement(_boss->MovementComponent);
        TakeOff();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        Blast();
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossRangedJumpExplodeAttackComponent::TakeOff() {
    _startTime = Platform::Time::time();
    _initialPosition = BossPosition();
    // Without a pre-caster the aim falls back to the boss's own position, which gives a leap on
    // the spot.
    const Platform::Vector3 aim = _preCaster != nullptr ? _preCaster->TargetCastVector() : _initialPosition;
    const Platform::Vector3 toAim = aim - _initialPosition;
    auto& services = IBossSkillServices::Current();
    if (!(toAim.sqrMagnitude() > 0.0f)) {
        // An aim on the boss itself: it leaps on the spot.
        _targetPosition = _initialPosition;
    } else if (services.IsRankedLevel()) {
        // normalized() is reached only with a non-zero vector, thanks to the test above; the
        // distance passed is the one from the boss to the aim.
        _targetPosition = services.GetMaxPointAtStraightLine(_initialPosition, toAim.normalized(), toAim.magnitude());
    } else {
        _targetPosition = services.GetNearestWalkablePosition(aim);
    }
    // The flag keeps a repeated start-apply event from registering the component twice.
    if (!_registeredOnUpdate) GameLoopManager::RegisterUpdate(this);
}

void BossRangedJumpExplodeAttackComponent::OnUpdate() {
    if (_boss == nullptr || _boss->GetTransform() == nullptr) {
        if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
        return;
    }
    // A leap without length counts as complete (t = 1), which also avoids dividing by zero.
    // Otherwise, 0.1 s into a leap of 0.4 s, t is 0.25 and the boss is a quarter of the way.
    const float t = _scaledDuration > 0.0f ? (Platform::Time::time() - _startTime) / _scaledDuration : 1.0f;
    if (t <= 1.0f) _boss->GetTransform()->SetPosition(Platform::Vector3::Lerp(_initialPosition, _targetPosition, t));
}

void BossRangedJumpExplodeAttackComponent::Blast() {
    SkillUtil::PlayCameraEffects(Definition.DamageCameraEffects);
    // The circle is centred on where the boss is at the apply event, not on _targetPosition, so
    // the event's place in the timeline decides where the damage falls.
    DamageInAreaWrapper area = MakeArea(BossPosition(), Definition.DamageSettings);
    CombatUtil::DealDamageInRadius(area);
}

void BossRangedJumpExplodeAttackComponent::Finilize() {
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
    // Only the handle is dropped here: a cast that ends naturally does not stop its effect.
    _gfxInstance = {};
    _cancelationType = BossSkillCancelationType::Anything;
    FinishCast();
}

void BossRangedJumpExplodeAttackComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelTimeline(_attackSpeed);
    CancelPreCaster();
    // The cast effect's copy may be back in its pool and playing for someone else: only this use stops.
    if (_gfxInstance) IBossSkillServices::Current().StopGfx(_gfxInstance, false);
    // Must follow the stop above, because Finilize clears _gfxInstance.
    Finilize();
}

void BossRangedJumpExplodeAttackComponent::Release() {
    // Release does not go through Finilize, so it takes the component off the loop itself;
    // otherwise the loop would keep calling a released skill.
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
    if (_gfxInstance) IBossSkillServices::Current().StopGfx(_gfxInstance, false);
    _gfxInstance = {};
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
