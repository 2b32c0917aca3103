/*
 * Makes explosive projectiles fall on random points around the boss for a while after each cast.
 * The apply event adds a rain to _instances and registers the skill for updates; OnUpdate then
 * goes through the rains, shoots for those that are due and unregisters once the last has ended.
 * ShootProjectile picks the points and launches the arc together with a warning gauge, and the
 * landing comes back through CheckProjectileCollision, which deals the damage. Rains of several
 * casts run side by side, each with its own times.
 */
#include "units/boss/skills/mage/BossMageProjectileFromAboveAttackComponent.h"

#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Time.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using GameLoop::GameLoopManager;
using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossMageProjectileFromAboveAttackComponent::Setup() {
    if (!TakeBoss()) return false;
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(5);
    _instances.clear();
    _instances.reserve(WarmRains);
    if (_bossType.Controller == Bosses::BossController::AI) SetupFindAndFollow(Definition.DamageSettings.AttackRange, true);
    SetAttackSpeed();
    return true;
}

void BossMageProjectileFromAboveAttackComponent::Cast() {
    if (_boss == nullptr) return;
    if (_bossType.Controller == Bosses::BossController::AI) {
        if (_preCaster != nullptr) _preCaster->Start();
        return;
    }
    InnerCast();
}

void BossMageProjectileFromAboveAttackComponent::InnerCast() {
    StartCast();
    PlayAnimatedBody();
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayOnCastCameraEffects();
}

void BossMageProjectileFromAboveAttackComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxReparented();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        const float now = Platform::Time::time();
        // Stored as absolute times, with the interval and the duration both divided by the attack
        // speed, which must not be zero. At time 10 with an interval of 0.5, a duration of 4 and a
        // speed of 2, the first shot is due at 10.25 and the rain ends at 12.
        _instances.push_back({now + Definition.ProjectileInterval / _attackSpeed, now + Definition.Duration / _attackSpeed});
        // One registration serves all rains; a cast made while an earlier rain still runs only
        // adds an entry.
        if (!_registeredOnUpdate) GameLoopManager::RegisterUpdate(this);
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossMageProjectileFromAboveAttackComponent::OnUpdate() {
    if (_boss == nullptr) {
        _instances.clear();
        if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
        return;
    }
    const float now = Platform::Time::time();
    for (std::size_t i = 0; i < _instances.size();) {
        ProjectileFromAboveInstance& rain = _instances[i];
        // Tested before the shot, so a rain whose end and next shot fall in the same frame ends
        // without shooting.
        if (now >= rain.EndTime) {
            // The rain behind it moves into its place and is examined next.
            _instances.erase(_instances.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A rain shoots at most once a frame, and the next wait counts from now, so a long frame
        // is not made up for by a burst. With an interval of 0.4 and an attack speed of 1 the wait
        // is between 0.2 and 0.6 seconds.
        if (now >= rain.NextTickTime) {
            // The rain is a reference into the vector, so nothing called here may add or remove
            // rains before the next time is stored.
            ShootProjectile();
            // Stored back into the rain itself, so the next shot waits its interval.
            rain.NextTickTime = now + Definition.ProjectileInterval * Wrappers::CVRandom::GlobalRandom().RangeF(0.5f, 1.5f) / _attackSpeed;
        }
        ++i;
    }
    if (_instances.empty() && _registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
}

void BossMageProjectileFromAboveAttackComponent::ShootProjectile() {
    auto& random = Wrappers::CVRandom::GlobalRandom();
    // Read at each shot, so the rain moves along with the boss instead of staying where it was
    // cast.
    const Platform::Vector3 boss = BossPosition();
    const Platform::Vector3 target = boss + random.RandomVector3Flat(Definition.DamageSettings.AttackRange);
    Platform::Vector3 start = boss + random.RandomVector3Flat(StartSpread);
    // Assigned, not added to the boss's height, so the projectiles all start from the same level.
    start.y = StartHeight;
    // The halfway point of the straight line: a start of (2, 8, 0) and a target of (6, 0, 4) give
    // (4, 4, 2).
    const Platform::Vector3 middle = start + (target - start) * 0.5f;
    if (IBossProjectiles::Current == nullptr) return;
    IBossProjectiles::Current->LaunchArcExplosiveWithMidPoint(Definition.ProjectileId, *this, start, middle, target,
                                                              _boss->GetTransform()->LocalScale());
    // The gauge gets the projectile's flight time and the damage radius, so it fills up as the
    // shot comes down and covers the area that will be hurt. The return above keeps it from
    // appearing without a shot.
    IBossSkillServices::Current().CreateFillingGaugeGizmo(_boss->UnitComponent.Team, target,
                                                          IBossProjectiles::Current->FlightDuration(Definition.ProjectileId),
                                                          Definition.DamageSettings.DamageRadius);
}

bool BossMageProjectileFromAboveAttackComponent::CheckProjectileCollision(const BossProjectileHit& hit) {
    if (_boss == nullptr) return false;
    // Played for each landing, before the damage and whether or not an enemy is hit.
    Skills::SkillUtil::PlayBossCameraEffects(_boss->UnitComponent, Definition.ExplosionCameraEffects);
    DamageInAreaWrapper area = MakeArea(hit.Position, Definition.DamageSettings);
    return CombatUtil::DealDamageInRadius(area);
}

void BossMageProjectileFromAboveAttackComponent::CancelCast() {
    if (_boss == nullptr) return;
    // Running rains go on to their end.
    CancelPreCaster();
    CancelTimeline(_attackSpeed);
    Finilize();
}

void BossMageProjectileFromAboveAttackComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    IBossProjectiles::BakeIfAny(BossProjectileKind::ArcExplosive, Definition.ProjectileId, 5);
    IBossProjectiles::PrepareIfAny(*this);
}

void BossMageProjectileFromAboveAttackComponent::Release() {
    IBossProjectiles::ForgetIfAny(*this);
    // The loop would otherwise go on calling this skill after its release if a rain was still
    // running.
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
    _instances.clear();
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
