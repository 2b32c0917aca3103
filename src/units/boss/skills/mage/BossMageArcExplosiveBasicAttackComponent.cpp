/*
 * Throws an explosive shot at the boss's current target and damages the area where it lands. The
 * throw takes its target in stages: the pre-caster's end starts the timeline and watches for the
 * target's death, the start event fixes the unit in FixTarget, and the apply event launches at
 * that unit's latest known place. The landing is answered in CheckProjectileCollision, apart from
 * the cast. EndSkillCast drops the target and effect of the cast, and CancelCast goes through it
 * as well.
 */
#include "units/boss/skills/mage/BossMageArcExplosiveBasicAttackComponent.h"

#include "platform/math/Quaternion.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/mage/MageSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::SkillEventsIds;
using Skills::SkillUtil;

bool BossMageArcExplosiveBasicAttackComponent::Setup() {
    if (!TakeBoss()) return false;
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(true, true, true);
    SetupTargetWrapper(5);
    SetupFindAndFollow(Definition.DamageSettings.AttackRange, false);
    _projectileHolder = MageSkillUtil::ProjectileHolder(*_boss);
    SetAttackSpeed();
    return true;
}

void BossMageArcExplosiveBasicAttackComponent::Cast() { StartPreCasterAndCast(false); }

void BossMageArcExplosiveBasicAttackComponent::OnPreCasterComplete() {
    // Until the start event, the target's death cancels the throw.
    SkillUtil::RegisterToTargetDeath(_boss->CombatantComponent, _basicSkillDataWrapper.OnTargetChangeDelegate);
    // Comes before the timeline and the cooldown, because both take _attackSpeed.
    SetAttackSpeed();
    PlayTimeline(_attackSpeed);
    LookAtCurrentTarget();
    if (auto* caster = Caster()) SkillUtil::StartBossSkillCooldownWithAttackSpeedAndNotify(*caster, *this, _attackSpeed);
    PlayOnCastCameraEffects();
    Unit::MovementUtil::StopMovement(_boss->MovementComponent);
}

void BossMageArcExplosiveBasicAttackComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        // The effect is stored before FixTarget runs, because FixTarget may cancel the cast, and
        // CancelCast stops the effect through this field.
        if (Settings().GfxCast.Gfx != 0) _gfxInstance = PlayCastGfxAtBoss();
        FixTarget();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        Launch();
    }
}

// Fixes the unit to throw at and ends the death watch, so a target that dies from here on no
// longer calls off the throw. Its position is noted at once, which gives Launch a point even if
// the unit is gone by then.
void BossMageArcExplosiveBasicAttackComponent::FixTarget() {
    UnregisterFromTargetDeath();
    IEntity* target = CombatUtil::GetCurrentTarget(_boss->CombatantComponent);
    auto* world = target != nullptr ? target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent)
                                    : nullptr;
    if (world == nullptr || world->Transform == nullptr) {
        // Nothing to throw at: the throw is called off rather than aimed at a point of nobody.
        CancelCast();
        return;
    }
    _target = Placeables::UnitPart<Components::WorldEntityComponent>(world);
    // The id is kept beside the reference so that Launch can tell this unit from another one that
    // the same component may serve later.
    _targetId = target->Id();
    _lastTargetPoint = world->Transform->Position();
}

// Turns the boss to the target's latest point and lobs the shot there. The point is settled at
// this moment, so a target that walks on can leave the blast area.
void BossMageArcExplosiveBasicAttackComponent::Launch() {
    Components::WorldEntityComponent* world = _target.Get();
    // The unit it took at the start event, where it stands now; otherwise where it was last seen.
    if (world != nullptr && world->Transform != nullptr && world->Entity() != nullptr && world->Entity()->Id() == _targetId) {
        _lastTargetPoint = world->Transform->Position();
    }
    const Platform::Vector3 point{_lastTargetPoint.x, 0.0f, _lastTargetPoint.z};
    Platform::Transform* t = _boss->GetTransform();
    if (t == nullptr) return;
    // Height is left out, so the boss turns without tilting. From (2, 0, 3) to a target at (5, 1,
    // 7) the point is (5, 0, 7) and the facing (3, 0, 4).
    const Platform::Vector3 facing{point.x - t->Position().x, 0.0f, point.z - t->Position().z};
    // A target on the boss's own spot gives a zero vector, which has no direction to look in, so
    // the old rotation stays.
    if (facing.sqrMagnitude() > 0.0f) t->SetRotation(Platform::Quaternion::LookRotation(facing));
    if (IBossProjectiles::Current == nullptr) return;
    const Platform::Transform* holder = _projectileHolder.Get();
    IBossProjectiles::Current->LaunchArcExplosive(Definition.ProjectileId, *this, holder != nullptr ? holder->Position() : t->Position(), point,
                                                  t->LocalScale());
    // A player's boss also gets a ground marker as wide as the damage radius, given the shot's
    // flight time as its duration.
    if (_bossType.Controller == Bosses::BossController::Player) {
        IBossSkillServices::Current().CreateFillingGaugeGizmo(_boss->UnitComponent.GetTeam(), point,
                                                              IBossProjectiles::Current->FlightDuration(Definition.ProjectileId),
                                                              Definition.DamageSettings.DamageRadius);
    }
}

// Works from the hit position and the definition and not from _target, which may already belong to
// a later throw or be empty.
bool BossMageArcExplosiveBasicAttackComponent::CheckProjectileCollision(const BossProjectileHit& hit) {
    if (_boss == nullptr) return false;
    SkillUtil::PlayBossCameraEffects(_boss->UnitComponent, Definition.ExplosionCameraEffects);
    DamageInAreaWrapper area = MakeArea(hit.Position, Definition.DamageSettings);
    return CombatUtil::DealDamageInRadius(area);
}

// Called from the start event, the end of the cast and Release, so it can run when the watch has
// already been taken off.
void BossMageArcExplosiveBasicAttackComponent::UnregisterFromTargetDeath() {
    if (_boss != nullptr) SkillUtil::UnregisterFromTargetDeath(_boss->CombatantComponent, _basicSkillDataWrapper.OnTargetChangeDelegate);
}

// The death watch is taken off while the current target is still set, and the target is cleared
// after that. The fields of this throw are then emptied so that the next one starts without them.
void BossMageArcExplosiveBasicAttackComponent::EndSkillCast() {
    UnregisterFromTargetDeath();
    FinishCast();
    if (_boss != nullptr) CombatUtil::SetCurrentTarget(_boss->CombatantComponent, nullptr);
    _gfxInstance = {};
    _target.Reset();
    _targetId = 0;
}

void BossMageArcExplosiveBasicAttackComponent::CancelCast() {
    if (_boss == nullptr) return;
    // The copy may be back in its pool and playing for someone else: only this use is stopped.
    if (_gfxInstance) IBossSkillServices::Current().StopGfx(_gfxInstance, false);
    CancelPreCaster();
    CancelTimeline(_attackSpeed);
    EndSkillCast();
}

void BossMageArcExplosiveBasicAttackComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    IBossProjectiles::BakeIfAny(BossProjectileKind::ArcExplosive, Definition.ProjectileId, 2);
    IBossProjectiles::PrepareIfAny(*this);
}

void BossMageArcExplosiveBasicAttackComponent::Release() {
    // The service forgets the skill and the death watch is removed before ReleaseCommon, while
    // _boss can still be used for both.
    IBossProjectiles::ForgetIfAny(*this);
    UnregisterFromTargetDeath();
    ReleaseCommon();
    Definition.Release();
    _projectileHolder = {};
    _target.Reset();
    _gfxInstance = {};
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
