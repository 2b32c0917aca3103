/*
 * Raises a weapon in the boss's hand and fires a stream of scattered line projectiles from it
 * while the boss turns towards its aim. The apply event calls RaiseWeapon, which puts the
 * component on the frame loop; OnUpdate then grows the weapon, calls Fire until the duration is up
 * and shrinks the weapon away. The end of the volley and a cancel share CancelCast, which finishes
 * the cast at once and leaves the shrinking to later frames. Bake must have made the weapon copy
 * before a cast, since RaiseWeapon does nothing without it.
 */
#include "units/boss/skills/ranged/BossRangedStationaryMultipleLineProjectileAttackComponent.h"

#include <string>

#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/math/Quaternion.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/mage/MageSkillUtil.h"
#include "units/boss/skills/ranged/RangedSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using GameLoop::GameLoopManager;
using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;
using Skills::SkillUtil;

bool BossRangedStationaryMultipleLineProjectileAttackComponent::Setup() {
    if (!TakeBoss()) return false;
    auto& damage = Definition.DamageSettings;
    ScaleAttackRange(damage);
    SetupBasicWrapper(true, true, true);
    SetupTargetWrapper(5);
    _weaponDummy = IBossSkillServices::Current().RightHandDummy(*_boss);
    // Both names come from the one loop name and must be in place before Bake hands the animation
    // to BakeSkillAnimation.
    Definition.LoopAnimation.AnimationName = Definition.LoopAnimationName;
    Definition.LoopAnimation.ClipName = Definition.LoopAnimationName;
    if (IsAI()) SetupFindAndFollow(damage.AttackRange * ApproachShare, true);
    SetAttackSpeed();
    return true;
}

void BossRangedStationaryMultipleLineProjectileAttackComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    IBossProjectiles::BakeIfAny(BossProjectileKind::Line, Definition.ProjectileId, BakedProjectiles);
    IBossProjectiles::PrepareIfAny(*this);
    if (Definition.LoopGfxId != 0) IBossSkillServices::Current().AddGFXToBeBaked(Definition.LoopGfxId, 1);
    if (!Definition.LoopAnimationName.empty()) {
        IBossSkillServices::Current().BakeSkillAnimation(Definition.LoopAnimationName, Definition.LoopAnimation, _bossType,
                                                         Settings().BakeLifetime.Token());
    }
    // The weapon copy is made once: a repeated Bake keeps the one it has instead of leaving a
    // second behind.
    if (_weaponInstance.Get() != nullptr) return;
    const ModelByBossRace* model = nullptr;
    for (const ModelByBossRace& entry : Definition.Prefabs) {
        if (entry.Race == _bossType.Race) {
            model = &entry;
            break;
        }
    }
    Platform::GameObject* weapon = model != nullptr ? IBossSkillServices::Current().CreateWeaponCopy(model->PrefabId, *_boss) : nullptr;
    if (weapon == nullptr || weapon->GetTransform().ChildCount() < 2) {
        // Without the model and its two points there is nowhere to shoot from: the skill stays off.
        Platform::Debug::LogError("The standing volley of boss skill " + std::to_string(Definition.ActiveSkillId) +
                                  " has no weapon model with two points for race " + std::to_string(static_cast<int>(_bossType.Race)) +
                                  "; the skill is off");
        if (weapon != nullptr) Platform::Object::Destroy(weapon);
        return;
    }
    weapon->SetActive(false);
    _weaponInstance = weapon;
    // The order of the model's children matters: the first is where shots start and gives their
    // direction, the second carries the loop effect.
    _projectileDummy = weapon->GetTransform().GetChild(0);
    _gfxDummy = weapon->GetTransform().GetChild(1);
}

void BossRangedStationaryMultipleLineProjectileAttackComponent::Cast() {
    if (_boss == nullptr) return;
    if (IsAI()) {
        if (_preCaster != nullptr) _preCaster->Start();
        return;
    }
    InnerCast();
}

void BossRangedStationaryMultipleLineProjectileAttackComponent::InnerCast() {
    StartCast();
    AnimationUtil::PlayAnimationWithDefaultTransition(_boss->AnimationComponent, Settings().AnimationName, 1.0f);
    // The attack speed is set again before the timeline starts, so the timeline and the timers in
    // RaiseWeapon run at this cast's speed.
    SetAttackSpeed();
    PlayTimeline(_attackSpeed);
    MovementUtil::StopMovement(_boss->MovementComponent);
    _cancelationType = BossSkillCancelationType::Nothing;
    // An AI boss listens for its target's death during the cast; OnTargetChange answers it and
    // Finilize ends the listening.
    if (IsAI()) SkillUtil::RegisterToTargetDeath(_boss->CombatantComponent, _basicSkillDataWrapper.OnTargetChangeDelegate);
    PlayOnCastCameraEffects();
}

void BossRangedStationaryMultipleLineProjectileAttackComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxAtBoss();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        _cancelationType = BossSkillCancelationType::Nothing;
        RaiseWeapon();
    }
}

// Also copes with a weapon still shrinking from the cast before: state and scale start over from
// nothing, and the check before RegisterUpdate keeps the component from being registered twice.
void BossRangedStationaryMultipleLineProjectileAttackComponent::RaiseWeapon() {
    Platform::GameObject* weapon = _weaponInstance.Get();
    Platform::Transform* hand = _weaponDummy.Get();
    if (weapon == nullptr) return;
    _currentScaleState = ScaleState::Expanding;
    if (Platform::Transform* gfxPoint = _gfxDummy.Get()) {
        _gfxInstance = IBossSkillServices::Current().PlayPooledGfxAndReparent(Definition.LoopGfxId, *gfxPoint, _attackSpeed);
    }
    IBossSkillServices::Current().HideWeaponsInstant(*_boss);
    weapon->SetActive(true);
    Platform::Transform& t = weapon->GetTransform();
    // Without a hand the weapon hangs on the boss itself. The parent is set first because the
    // local position, rotation and scale that follow are relative to it.
    t.SetParent(hand != nullptr ? hand : _boss->GetTransform(), false);
    t.SetLocalPosition(Platform::Vector3::zero);
    t.SetLocalRotation(Platform::Quaternion::identity);
    t.SetLocalScale(Platform::Vector3::zero);
    SkillUtil::PlayEventlessSkillAnimation(_boss->AnimationComponent, Definition.LoopAnimation, _attackSpeed);
    const float now = Platform::Time::time();
    // Both timers start while the weapon is still growing, and both shorten with attack speed: at
    // speed 2 an interval of 0.5 and a duration of 3 make the first shot due after 0.25 seconds
    // and the end after 1.5.
    _nextShootTime = now + Definition.ShotInterval / _attackSpeed;
    _endTime = now + Definition.Duration / _attackSpeed;
    if (!_registeredOnUpdate) GameLoopManager::RegisterUpdate(this);
}

void BossRangedStationaryMultipleLineProjectileAttackComponent::OnUpdate() {
    Platform::GameObject* weapon = _weaponInstance.Get();
    if (_boss == nullptr || weapon == nullptr) {
        if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
        return;
    }
    Platform::Transform& t = weapon->GetTransform();
    switch (_currentScaleState) {
        case ScaleState::Expanding:
            // The step is a length along the vector, and the way from zero to one is about 1.73
            // long, so a step of 0.173 adds about 0.1 to each axis per call. The 0.95 threshold
            // below avoids an exact float comparison with full size.
            t.SetLocalScale(Platform::Vector3::MoveTowards(t.LocalScale(), Platform::Vector3::one, ScaleStep * _attackSpeed));
            if (t.LocalScale().x >= 0.95f) _currentScaleState = ScaleState::Idle;
            return;
        case ScaleState::Idle:
            Fire();
            return;
        case ScaleState::Shrinking:
            t.SetLocalScale(Platform::Vector3::MoveTowards(t.LocalScale(), Platform::Vector3::zero, ScaleStep * _attackSpeed));
            if (t.LocalScale().x <= 0.05f) PutWeaponAway();
            return;
    }
}

// Turns the boss first, then checks the end, then the shot, so the frame that ends the volley
// still turns the boss but fires nothing.
void BossRangedStationaryMultipleLineProjectileAttackComponent::Fire() {
    Platform::Transform& bossTransform = *_boss->GetTransform();
    Platform::Vector3 aim;
    bool hasAim = true;
    if (IsAI()) {
        IEntity* target = CombatUtil::GetCurrentTarget(_boss->CombatantComponent);
        const Platform::Transform* at = target != nullptr ? MageSkillUtil::TransformToShootAt(*target) : nullptr;
        hasAim = at != nullptr;
        if (hasAim) aim = {at->Position().x, 0.0f, at->Position().z};
    } else {
        aim = IBossSkillServices::Current().PlayerInputPosition();
    }
    Platform::Vector3 toAim = aim - bossTransform.Position();
    // Height is dropped so that the boss turns on the spot and does not tilt towards a higher or
    // lower aim.
    toAim.y = 0.0f;
    // Without an aim (no target, or one on the boss itself) the boss keeps facing where it faces.
    if (hasAim && toAim.sqrMagnitude() > 0.0f) {
        // Each call halves the angle left: an aim 90 degrees away leaves 45, then 22.5. An aim
        // exactly behind cancels out to the zero vector, which has no rotation, so the check below
        // leaves the facing as it is.
        const Platform::Vector3 forward = Platform::Vector3::Lerp(bossTransform.Forward(), toAim.normalized(), 0.5f);
        if (forward.sqrMagnitude() > 0.0f) bossTransform.SetRotation(Platform::Quaternion::LookRotation(forward));
    }
    const float now = Platform::Time::time();
    if (now >= _endTime) {
        _currentScaleState = ScaleState::Shrinking;
        // Running out of time ends the cast the same way as a cancel; the return keeps this frame
        // from firing after it.
        CancelCast();
        return;
    }
    if (now < _nextShootTime) return;
    // The next shot is counted from this frame, not from when the shot was due, so a long frame
    // delays later shots and never causes a burst: due at 10.00 but fired at 10.03 with a 0.2
    // interval, the next is due at 10.23.
    _nextShootTime = now + Definition.ShotInterval / _attackSpeed;
    const Platform::Transform* point = _projectileDummy.Get();
    if (IBossProjectiles::Current == nullptr || point == nullptr) return;
    // The shot follows the weapon's point, not the line to the aim, so while the boss is still
    // turning it goes where the weapon points, plus a random offset.
    const Platform::Vector3 direction = point->Forward() + Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(ShotSpread);
    IBossProjectiles::Current->LaunchLine(Definition.ProjectileId, *this, point->Position(), direction, Definition.DamageSettings.AttackRange,
                                          bossTransform.LocalScale());
}

// Runs once the shrink is done. The weapon is only detached and deactivated because the next cast
// uses the same copy, and the boss's usual weapons, hidden by RaiseWeapon, come back here.
void BossRangedStationaryMultipleLineProjectileAttackComponent::PutWeaponAway() {
    _currentScaleState = ScaleState::Idle;
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
    if (Platform::GameObject* weapon = _weaponInstance.Get()) {
        weapon->GetTransform().SetParent(nullptr);
        weapon->SetActive(false);
    }
    _gfxInstance = {};
    IBossSkillServices::Current().ShowWeaponsInstant(*_boss);
}

// The damage area is built around the position reported with the hit, not around the boss; without
// a boss the answer is false.
bool BossRangedStationaryMultipleLineProjectileAttackComponent::CheckProjectileCollision(const BossProjectileHit& hit) {
    if (_boss == nullptr) return false;
    DamageInAreaWrapper area = MakeArea(hit.Position, Definition.DamageSettings);
    return RangedSkillUtil::HitOncePerFlight(area, hit);
}

void BossRangedStationaryMultipleLineProjectileAttackComponent::OnTargetChange(Components::CombatantComponent*) {
    // The old target is let go before a new one is sought, as GrabNewTarget passes on the same
    // delegate. If none is found, the volley ends early.
    SkillUtil::UnregisterFromTargetDeath(_boss->CombatantComponent, _basicSkillDataWrapper.OnTargetChangeDelegate);
    if (!GrabNewTarget()) CancelCast();
}

bool BossRangedStationaryMultipleLineProjectileAttackComponent::GrabNewTarget() {
    return RangedSkillUtil::TakeNearestTarget(*_boss, _basicSkillDataWrapper.OnTargetChangeDelegate);
}

// The weapon is still out when this returns: only the state changes here, and later OnUpdate calls
// shrink it and take the component off the frame loop.
void BossRangedStationaryMultipleLineProjectileAttackComponent::CancelCast() {
    if (_boss == nullptr) return;
    if (IsAI()) CancelPreCaster();
    CancelTimeline(_attackSpeed);
    if (_gfxInstance) IBossSkillServices::Current().StopGfx(_gfxInstance, false);
    // Shrinks only a weapon that is out (the skill is then on the frame loop); the next apply event
    // raises it again from nothing.
    _currentScaleState = ScaleState::Shrinking;
    Finilize();
}

// CancelCast always ends here, so a cast cancelled before its first shot starts the cooldown too.
void BossRangedStationaryMultipleLineProjectileAttackComponent::Finilize() {
    _cancelationType = BossSkillCancelationType::Anything;
    FinishCast();
    if (IsAI()) SkillUtil::UnregisterFromTargetDeath(_boss->CombatantComponent, _basicSkillDataWrapper.OnTargetChangeDelegate);
    StartCooldown();
}

void BossRangedStationaryMultipleLineProjectileAttackComponent::Release() {
    IBossProjectiles::ForgetIfAny(*this);
    // A weapon still out when the skill goes: off the frame loop, its effect stopped.
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
    if (_gfxInstance) IBossSkillServices::Current().StopGfx(_gfxInstance, false);
    _gfxInstance = {};
    // Comes before ReleaseCommon because it still needs the boss and the delegate.
    if (_boss != nullptr && IsAI()) SkillUtil::UnregisterFromTargetDeath(_boss->CombatantComponent, _basicSkillDataWrapper.OnTargetChangeDelegate);
    ReleaseCommon();
    Definition.Release();
    _weaponDummy = {};
    // The copy is this skill's own: it goes with the skill, not later with the boss's scene.
    if (Platform::GameObject* weapon = _weaponInstance.Get()) Platform::Object::Destroy(weapon);
    _weaponInstance = {};
    // Both points are children of the destroyed weapon, so their handles are cleared along with
    // it.
    _projectileDummy = {};
    _gfxDummy = {};
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
