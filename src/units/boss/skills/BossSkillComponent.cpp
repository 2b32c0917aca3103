/*
 * Supplies the shared steps from which each boss skill builds its set-up, cast, cancel and
 * release. TakeBoss comes first: a non-null _boss marks the skill as set up, and the callbacks
 * made here test it before they call the skill's virtual methods. The wrappers and the pre-caster
 * follow, and a cast then runs from the pre-caster's answer into the skill's body, which plays the
 * animation and its event timeline. ReleaseCommon undoes the set-up and clears _boss, which turns
 * later callbacks into no-ops.
 */
#include "units/boss/skills/BossSkillComponent.h"

#include "platform/math/Quaternion.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/skills/SkillAnimationManager.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillUtil;

Skills::SkillPriority BossSkillComponent::CalculatePriority(Components::BossSkillCasterComponent& caster) {
    if (_boss == nullptr) return SkillUtil::GetMinPriority(*this);
    return SkillUtil::GetBossDefaultPriority(caster, *this);
}

// Fails for a null owner as well as for one that is not a boss. _bossType is a copy that the later
// set-up steps read, so this must run before them.
bool BossSkillComponent::TakeBoss() {
    _boss = dynamic_cast<Bosses::Boss*>(Entity());
    if (_boss == nullptr) return false;
    _bossType = _boss->UnitComponent.BossType;
    return true;
}

// Without a boss or transform the scale is 1, which leaves the ranges multiplied by it unchanged.
float BossSkillComponent::BossScaleX() const {
    if (_boss == nullptr || _boss->GetTransform() == nullptr) return 1.0f;
    return _boss->GetTransform()->LocalScale().x;
}

// Changes the settings in place, so a second call would scale them again: at scale 1.5 a range of
// 4 becomes 6, then 9.
void BossSkillComponent::ScaleAttackRange(BasicBossSkillDamageSettings& damage) const {
    const float scale = BossScaleX();
    damage.AttackRange *= scale;
    damage.DamageRadius *= scale;
}

// Needs a boss already taken, since it is dereferenced without a check. A callback that was not
// asked for is passed on empty.
void BossSkillComponent::SetupBasicWrapper(bool withEvents, bool withFinish, bool withTargetChange) {
    std::function<void(int)> onEvent;
    std::function<void()> onFinish;
    Callbacks::Action<Components::CombatantComponent*> onTargetChange;
    if (withEvents) {
        onEvent = [this](int id) {
            if (_boss != nullptr) OnAnimationEvent(id);
        };
    }
    if (withFinish) {
        onFinish = [this] {
            if (_boss != nullptr) OnAnimationFinished();
        };
    }
    if (withTargetChange) onTargetChange = Callbacks::Action<Components::CombatantComponent*>(this, &BossSkillComponent::TargetChanged);
    _basicSkillDataWrapper = SkillUtil::SetupBossBasicSkillDataWrapper(*_boss, std::move(onEvent), std::move(onFinish), onTargetChange);
}

void BossSkillComponent::TargetChanged(Components::CombatantComponent* combatant) {
    if (_boss != nullptr) OnTargetChange(combatant);
}

void BossSkillComponent::SetupTargetWrapper(int capacity) { _targetSkillDataWrapper = SkillUtil::SetupTargetSkillDataWrapper(capacity); }

// The answer is counted before the skill's code runs and even when the skill is no longer set up,
// because StartPreCasterAndCast compares the count around Start.
void BossSkillComponent::SetupFindAndFollow(float range, bool completeWithInnerCast) {
    std::function<void()> onComplete;
    if (completeWithInnerCast) {
        onComplete = [this] {
            ++_preCasterAnswers;
            if (_boss != nullptr) InnerCast();
        };
    } else {
        onComplete = [this] {
            ++_preCasterAnswers;
            if (_boss != nullptr) OnPreCasterComplete();
        };
    }
    auto onCancel = [this] {
        ++_preCasterAnswers;
        if (_boss != nullptr) CancelCast();
    };
    _preCaster = IBossSkillServices::Current().CreateFindAndFollowPreCaster(*this, std::move(onComplete), onCancel, *_boss, range,
                                                                            Settings().PositionChooserType);
}

// Hands over only a completion callback; unlike the approach above, this pre-caster gets no cancel
// callback from the skill.
void BossSkillComponent::SetupGizmo(GizmoType type, float range, float radius, bool createGizmoOnlyOnce) {
    auto onComplete = [this] {
        ++_preCasterAnswers;
        if (_boss != nullptr) OnPreCasterComplete();
    };
    _preCaster = IBossSkillServices::Current().CreateGizmoPreCaster(*_boss, onComplete, type, range, radius, createGizmoOnlyOnce);
}

// Reads _bossType, so TakeBoss must have succeeded before. The radius matters only to the gauge.
void BossSkillComponent::SetupGaugeOrApproach(float range, float radius) {
    if (_bossType.Controller == Bosses::BossController::Player) {
        SetupGizmo(GizmoType::Gauge, range, radius, false);
    } else {
        SetupFindAndFollow(range, false);
    }
}

float BossSkillComponent::CurrentAttackSpeed() const {
    if (_boss == nullptr) return 1.0f;
    return ClampAttackSpeed(CombatUtil::GetCurrentAttackSpeed(_boss->AttributeComponent, _boss->UnitComponent.Level, &_boss->StatusComponent));
}

void BossSkillComponent::SetAttackSpeed() { _attackSpeed = CurrentAttackSpeed(); }

Components::BossSkillCasterComponent* BossSkillComponent::Caster() const {
    return _boss != nullptr ? &_boss->SkillCasterComponent : nullptr;
}

// True means that the pre-caster started, whether the cast is still waiting or its body has
// already run.
bool BossSkillComponent::StartPreCasterAndCast(bool setManualCancel) {
    if (_boss == nullptr || _preCaster == nullptr) return false;
    // Suppose the count is 3. If Start answers at once it becomes 4 and StartCast is skipped; if
    // it is still 3, the boss is on its way or the player is aiming, and the waiting state is set
    // below. Only inequality is tested, so a wrapped counter does no harm.
    const unsigned answers = _preCasterAnswers;
    if (!_preCaster->Start()) return false;
    // A boss already in reach arrives inside Start: the body (or the cancel) has run and set the
    // cast state itself, which must not be put back to the waiting one.
    if (answers != _preCasterAnswers) return true;
    StartCast();
    if (setManualCancel) _cancelationType = BossSkillCancelationType::ManualCancel;
    return true;
}

void BossSkillComponent::StartCast() {
    if (auto* caster = Caster()) SkillUtil::StartBossSkillCast(*this, *caster);
}

// Any controller other than AI casts on the spot, whereas SetupGaugeOrApproach singles out the
// player.
void BossSkillComponent::CastHereOrApproach() {
    if (_boss == nullptr) return;
    if (_bossType.Controller == Bosses::BossController::AI) {
        if (_preCaster != nullptr) _preCaster->Start();
        return;
    }
    InnerCast();
}

void BossSkillComponent::FinishCast() {
    if (auto* caster = Caster()) SkillUtil::FinilizeBossSkillCast(*this, *caster);
}

void BossSkillComponent::Finilize() {
    // Set before the finish, so code that the finish runs already reads Anything as the
    // cancelation type.
    _cancelationType = BossSkillCancelationType::Anything;
    FinishCast();
}

void BossSkillComponent::CancelTimeline(float speed) { SkillUtil::CancelBossBasicSkillDataWrapper(_basicSkillDataWrapper, speed); }

void BossSkillComponent::CancelPreCaster() {
    if (_preCaster != nullptr) _preCaster->Cancel();
}

void BossSkillComponent::PlayTimeline(float speed) { SkillUtil::PlayBossSkillAnimation(_basicSkillDataWrapper, Settings().Animation, speed); }

// Needs a boss that is set up. The attack speed is refreshed before the timeline starts, because
// the timeline takes it as its speed and later effects and cancels of this cast reuse the stored
// value.
void BossSkillComponent::PlayAnimatedBody() {
    AnimationUtil::PlayAnimationWithDefaultTransition(_boss->AnimationComponent, Settings().AnimationName, 1.0f);
    SetAttackSpeed();
    PlayTimeline(_attackSpeed);
    MovementUtil::StopMovement(_boss->MovementComponent);
    StartCooldown();
}

// The cancelation type is closed before anything plays, so a cancel check made during these steps
// already sees Nothing. Turning to the aim needs the pre-caster; without one the boss keeps its
// facing.
void BossSkillComponent::PlayAimedBody() {
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayAnimatedBody();
    LookAtTargetCastVector();
    PlayOnCastCameraEffects();
}

// Stops the timeline at the speed stored for this cast, then the pre-caster, and only then tells
// the caster that the cast is over. Placed effects and areas are not touched here, so a skill that
// must remove them does so itself.
void BossSkillComponent::CancelKeepingPlaced() {
    if (_boss == nullptr) return;
    CancelTimeline(_attackSpeed);
    CancelPreCaster();
    Finilize();
}

void BossSkillComponent::StartCooldown() {
    if (auto* caster = Caster()) SkillUtil::StartBossSkillCooldownAndNotify(*caster, *this);
}

GfxUse BossSkillComponent::PlayCastGfxAtBoss() {
    // A skill whose content names no cast effect plays none: 0 is no pooled effect.
    if (_boss == nullptr || _boss->GetTransform() == nullptr || Settings().GfxCast.Gfx == 0) return {};
    const Platform::Transform& t = *_boss->GetTransform();
    return IBossSkillServices::Current().PlayPooledGfxAt(Settings().GfxCast.Gfx, t, t.LocalScale(), _attackSpeed);
}

// Differs from PlayCastGfxAtBoss in that no scale is passed, only the transform to hang the effect
// on.
GfxUse BossSkillComponent::PlayCastGfxReparented() {
    if (_boss == nullptr || _boss->GetTransform() == nullptr || Settings().GfxCast.Gfx == 0) return {};
    return IBossSkillServices::Current().PlayPooledGfxAndReparent(Settings().GfxCast.Gfx, *_boss->GetTransform(), _attackSpeed);
}

// The boss must be set up and SetupTargetWrapper must have run. The result buffer is borrowed from
// the target wrapper, so areas made by one skill share it, and none may be used after
// ReleaseCommon.
DamageInAreaWrapper BossSkillComponent::MakeArea(Platform::Vector3 centre, const BasicBossSkillDamageSettings& damage) {
    DamageInAreaWrapper area;
    area.Combatant = &_boss->CombatantComponent;
    area.AreaCenter = centre;
    area.Radius = damage.DamageRadius;
    area.UnitsInAreaResult = _targetSkillDataWrapper.UnitsInAreaResult.get();
    area.DamageOptions = damage.DamageOptions;
    // The options are copied first and then given the settings' damage and the centre, so whatever
    // the options held in these two fields is replaced.
    area.DamageOptions.Damage = damage.Damage;
    area.DamageOptions.DamageSource = centre;
    area.WorldEntity = &_boss->WorldEntityComponent;
    return area;
}

// Falls back to the world origin when there is no boss or transform, so a caller that must tell
// the two apart has to check IsSetUp.
Platform::Vector3 BossSkillComponent::BossPosition() const {
    return _boss != nullptr && _boss->GetTransform() != nullptr ? _boss->GetTransform()->Position() : Platform::Vector3{};
}

void BossSkillComponent::PlayOnCastCameraEffects() {
    if (_boss != nullptr && Settings().HasOnCastEffects) SkillUtil::PlayBossCameraEffects(_boss->UnitComponent, Settings().OnCastEffects);
}

void BossSkillComponent::BakeCastGfxOnly() {
    const BasicBossSkillSettings& settings = Settings();
    // Settings that name no effect (no suffix or no pool id) have none to load, as in the whole bake.
    if (_boss == nullptr || settings.GfxName.empty() || settings.GfxCast.Gfx == 0) return;
    SkillUtil::BakeGfx(settings.GfxName, settings.GfxCast.Gfx, settings.GfxCastPoolCapacity, _boss->UnitComponent.BossType,
                       settings.SpecIndependentGfx, settings.BakeLifetime.Token());
}

void BossSkillComponent::PlayOnApplyCameraEffects() {
    if (_boss != nullptr && Settings().HasOnApplyEffects) SkillUtil::PlayBossCameraEffects(_boss->UnitComponent, Settings().OnApplyEffects);
}

void BossSkillComponent::LookAtTargetCastVector() {
    if (_boss == nullptr || _preCaster == nullptr || _boss->GetTransform() == nullptr) return;
    Platform::Transform& t = *_boss->GetTransform();
    const Platform::Vector3 direction = _preCaster->TargetCastVector() - t.Position();
    // A point on the boss itself has no direction: the boss keeps facing where it faced.
    if (!(direction.sqrMagnitude() > 0.0f)) return;
    t.SetRotation(Platform::Quaternion::LookRotation(direction));
}

// Works from the wrapper's pointers rather than _boss, and does nothing while either is null.
void BossSkillComponent::LookAtCurrentTarget() {
    if (_basicSkillDataWrapper.Combatant != nullptr && _basicSkillDataWrapper.WorldEntity != nullptr) {
        SkillUtil::LookAtTarget(*_basicSkillDataWrapper.Combatant, *_basicSkillDataWrapper.WorldEntity);
    }
}

void BossSkillComponent::ReleaseCommon() {
    // Only the timeline is stopped here: the boss's animator may already be going away with it.
    if (_boss != nullptr && Skills::SkillAnimationManager::IsSetup()) {
        // Must come before the wrapper is released, because the wrapper holds the execution id
        // that picks the timeline to stop.
        Skills::SkillAnimationManager::CancelSkillAnimation(*_boss, _basicSkillDataWrapper.AnimationExecutionId);
    }
    SkillUtil::ReleaseBossBasicSkillDataWrapper(_basicSkillDataWrapper);
    SkillUtil::ReleaseTargetSkillDataWrapper(_targetSkillDataWrapper);
    // The pre-caster ends its own work before reset destroys it.
    if (_preCaster != nullptr) _preCaster->Release();
    _preCaster.reset();
    // Cleared last because the cancel above still needs the boss. From here IsSetUp is false and
    // the guarded steps return early.
    _boss = nullptr;
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
