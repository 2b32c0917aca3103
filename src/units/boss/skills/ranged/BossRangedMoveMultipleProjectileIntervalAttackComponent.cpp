#include "units/boss/skills/ranged/BossRangedMoveMultipleProjectileIntervalAttackComponent.h"

#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/mage/MageSkillUtil.h"
#include "units/boss/skills/ranged/RangedSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using GameLoop::GameLoopManager;
using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;
using Skills::SkillUtil;

bool BossRangedMoveMultipleProjectileIntervalAttackComponent::Setup() {
    if (!TakeBoss()) return false;
    auto& damage = Definition.DamageSettings;
    ScaleAttackRange(damage);
    SetupBasicWrapper(true, true, true);
    SetupTargetWrapper(5);
    _projectileHolder = MageSkillUtil::ProjectileHolder(*_boss);
    if (IsAI()) SetupFindAndFollow(damage.AttackRange, true);
    SetAttackSpeed();
    return true;
}

void BossRangedMoveMultipleProjectileIntervalAttackComponent::Cast() {
    if (_boss == nullptr) return;
    if (IsAI()) {
        if (_preCaster != nullptr) _preCaster->Start();
        return;
    }
    InnerCast();
}

void BossRangedMoveMultipleProjectileIntervalAttackComponent::InnerCast() {
    StartCast();
    AnimationUtil::PlayAnimationWithDefaultTransition(_boss->AnimationComponent, Settings().AnimationName, 1.0f);
    SetAttackSpeed();
    PlayTimeline(_attackSpeed);
    MovementUtil::StopMovement(_boss->MovementComponent);
    _cancelationType = BossSkillCancelationType::Nothing;
    const float now = Platform::Time::time();
    _nextShotTime = now + Definition.ProjectileInterval / _attackSpeed;
    _endTime = now + Definition.Duration / _attackSpeed;
    if (IsAI()) SkillUtil::RegisterToTargetDeath(_boss->CombatantComponent, _basicSkillDataWrapper.OnTargetChangeDelegate);
    PlayOnCastCameraEffects();
}

void BossRangedMoveMultipleProjectileIntervalAttackComponent::OnAnimationEvent(int eventId) {
    if (eventId != SkillEventsIds::OnStartAnimation()) return;
    if (!_registeredOnUpdate) GameLoopManager::RegisterUpdate(this);
    _cancelationType = BossSkillCancelationType::Nothing;
    _gfxInstance = PlayCastGfxReparented();
    MovementUtil::ChangeBehaviour(_boss->MovementComponent, Movement::MovementBehaviour::Translate);
    _updatePathFrameTarget = GameLoopManager::FrameCount();
    // A player's boss stands until the player taps the floor.
    IBossSkillServices::Current().SetPlayerInputPosition(BossPosition());
}

void BossRangedMoveMultipleProjectileIntervalAttackComponent::OnUpdate() {
    if (_boss == nullptr) {
        if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
        return;
    }
    if (Platform::Time::time() > _endTime) {
        InnerCancel();
        return;
    }
    if (GameLoopManager::FrameCount() >= _updatePathFrameTarget) {
        if (IsAI()) {
            // Without a target (between its death and the next one) the boss keeps its course.
            IEntity* target = CombatUtil::GetCurrentTarget(_boss->CombatantComponent);
            const Platform::Transform* aim = target != nullptr ? MageSkillUtil::TransformToShootAt(*target) : nullptr;
            if (aim != nullptr) Movement::MovementManager::GoToPosition(_boss->MovementComponent, aim->Position());
        } else {
            Movement::MovementManager::GoToPosition(_boss->MovementComponent, IBossSkillServices::Current().PlayerInputPosition());
        }
        _updatePathFrameTarget = GameLoopManager::FrameCount() + PathUpdateFrames;
    }
    const float now = Platform::Time::time();
    if (now >= _nextShotTime) {
        ShotProjectile();
        if (_boss == nullptr) return;
        _nextShotTime = now + (Definition.ProjectileInterval / _attackSpeed) * Wrappers::CVRandom::GlobalRandom().One();
    }
}

void BossRangedMoveMultipleProjectileIntervalAttackComponent::ShotProjectile() {
    if (IBossProjectiles::Current == nullptr || _boss->GetTransform() == nullptr) return;
    const Platform::Transform& t = *_boss->GetTransform();
    const Platform::Transform* holder = _projectileHolder.Get();
    const Platform::Transform& point = holder != nullptr ? *holder : t;
    const Platform::Vector3 from(t.Position().x, point.Position().y, t.Position().z);
    IBossProjectiles::Current->LaunchLine(Definition.LineProjectileId, *this, from, point.Forward(), Definition.DamageSettings.AttackRange,
                                          t.LocalScale());
}

bool BossRangedMoveMultipleProjectileIntervalAttackComponent::CheckProjectileCollision(const BossProjectileHit& hit) {
    if (_boss == nullptr) return false;
    const auto& damage = Definition.DamageSettings;
    DamageInAreaWrapper area = MakeArea(hit.Position - hit.Forward * (damage.DamageRadius * 0.5f), damage);
    area.DamageOptions.DamageSource = hit.Position;
    return RangedSkillUtil::HitOncePerFlight(area, hit);
}

void BossRangedMoveMultipleProjectileIntervalAttackComponent::OnTargetChange(Components::CombatantComponent*) {
    SkillUtil::UnregisterFromTargetDeath(_boss->CombatantComponent, _basicSkillDataWrapper.OnTargetChangeDelegate);
    if (!GrabNewTarget()) CancelCast();
}

bool BossRangedMoveMultipleProjectileIntervalAttackComponent::GrabNewTarget() {
    return RangedSkillUtil::TakeNearestTarget(*_boss, _basicSkillDataWrapper.OnTargetChangeDelegate);
}

void BossRangedMoveMultipleProjectileIntervalAttackComponent::CancelCast() {
    if (_boss == nullptr) return;
    if (IsAI()) CancelPreCaster();
    CancelTimeline(_attackSpeed);
    InnerCancel();
}

void BossRangedMoveMultipleProjectileIntervalAttackComponent::InnerCancel() {
    CancelTimeline(_attackSpeed);
    // The cast effect's copy may be back in its pool and playing for someone else: only this use stops.
    if (_gfxInstance) IBossSkillServices::Current().StopGfx(_gfxInstance, false);
    Finilize();
}

void BossRangedMoveMultipleProjectileIntervalAttackComponent::Finilize() {
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
    _cancelationType = BossSkillCancelationType::Anything;
    FinishCast();
    MovementUtil::ChangeBehaviour(_boss->MovementComponent, Movement::MovementBehaviour::RootMotion);
    if (IsAI()) SkillUtil::UnregisterFromTargetDeath(_boss->CombatantComponent, _basicSkillDataWrapper.OnTargetChangeDelegate);
    _gfxInstance = {};
    StartCooldown();
}

int BossRangedMoveMultipleProjectileIntervalAttackComponent::BakedProjectiles(float duration, float projectileInterval) {
    // An interval of zero (or less) would divide by nothing: one projectile is kept at the least.
    if (!(projectileInterval > 0.0f)) return 1;
    const int count = Platform::Mathf::FloatToInt(duration / projectileInterval);
    return count > 1 ? count : 1;
}

void BossRangedMoveMultipleProjectileIntervalAttackComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    IBossProjectiles::BakeIfAny(BossProjectileKind::Line, Definition.LineProjectileId,
                                BakedProjectiles(Definition.Duration, Definition.ProjectileInterval));
}

void BossRangedMoveMultipleProjectileIntervalAttackComponent::Release() {
    IBossProjectiles::ForgetIfAny(*this);
    // A channel cut short by the release: off the frame loop, its effect stopped.
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
    if (_gfxInstance) IBossSkillServices::Current().StopGfx(_gfxInstance, false);
    _gfxInstance = {};
    if (_boss != nullptr && IsAI()) SkillUtil::UnregisterFromTargetDeath(_boss->CombatantComponent, _basicSkillDataWrapper.OnTargetChangeDelegate);
    ReleaseCommon();
    Definition.Release();
    _projectileHolder = {};
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
