/*
 * Throws one projectile per apply event and does harm only when that projectile reports back.
 * Throw flattens the aimed point, launches the shot and, if that succeeds, shows the gauge.
 * CheckProjectileCollision then builds the damage circle around the reported position, and each
 * unit hurt comes back through OnDidDamage to receive its effects. The landing depends on _boss
 * and the Definition, not on the cast still running, so both must stay set up while shots fly.
 */
#include "units/boss/skills/ranged/BossRangedArcExplodeOnLocationDotRootAttackComponent.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/mage/MageSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossRangedArcExplodeOnLocationDotRootAttackComponent::Setup() {
    if (!TakeBoss()) return false;
    auto& damage = Definition.DamageSettings;
    // Comes before the aiming setup, which takes its reach from the same settings.
    ScaleAttackRange(damage);
    SetupBasicWrapper(true, true, false);
    SetupTargetWrapper(5);
    _projectileHolder = MageSkillUtil::ProjectileHolder(*_boss);
    if (_bossType.Controller == Bosses::BossController::Player) {
        SetupGizmo(GizmoType::Gauge, damage.AttackRange, damage.DamageRadius, false);
    } else {
        SetupFindAndFollow(damage.AttackRange, false);
    }
    SetAttackSpeed();
    return true;
}

void BossRangedArcExplodeOnLocationDotRootAttackComponent::Cast() { StartPreCasterAndCast(true); }

void BossRangedArcExplodeOnLocationDotRootAttackComponent::OnPreCasterComplete() {
    // Blocks cancelling until the can-move event lifts it, which covers the wind-up before the
    // throw if that event follows the apply event.
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayAnimatedBody();
    PlayOnCastCameraEffects();
    LookAtTargetCastVector();
}

void BossRangedArcExplodeOnLocationDotRootAttackComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        if (Settings().HasGfx) PlayCastGfxAtBoss();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        Throw();
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossRangedArcExplodeOnLocationDotRootAttackComponent::Throw() {
    if (IBossProjectiles::Current == nullptr || _preCaster == nullptr || _boss->GetTransform() == nullptr) return;
    const Platform::Transform* holder = _projectileHolder.Get();
    // Without a projectile holder the shot starts from the boss's own position.
    const Platform::Vector3 from = holder != nullptr ? holder->Position() : BossPosition();
    const Platform::Vector3 aim = _preCaster->TargetCastVector();
    // An aim of (3, 2, 5) becomes (3, 0, 5). The shot and the gauge both use this point, so the
    // warning matches the landing.
    const Platform::Vector3 ground(aim.x, 0.0f, aim.z);
    // A failed launch leaves before the gauge is made, so no warning appears for a shot that does
    // not exist. Otherwise the gauge takes the projectile's flight duration and the damage radius,
    // filling up as the shot comes down over the area it will hurt.
    if (!IBossProjectiles::Current->LaunchArcExplosive(Definition.ProjectileId, *this, from, ground, _boss->GetTransform()->LocalScale())) return;
    IBossSkillServices::Current().CreateFillingGaugeGizmo(_boss->UnitComponent.Team, ground,
                                                          IBossProjectiles::Current->FlightDuration(Definition.ProjectileId),
                                                          Definition.DamageSettings.DamageRadius);
}

bool BossRangedArcExplodeOnLocationDotRootAttackComponent::CheckProjectileCollision(const BossProjectileHit& hit) {
    // A shot can land long after its cast; once the boss is gone it hurts nobody and plays no
    // camera effects.
    if (_boss == nullptr) return false;
    Skills::SkillUtil::PlayBossCameraEffects(_boss->UnitComponent, Definition.ExplosionEffects);
    // Centred on the reported hit, not on the aim, which a newer cast may have moved by now.
    DamageInAreaWrapper area = MakeArea(hit.Position, Definition.DamageSettings);
    return CombatUtil::DealDamageInRadiusAndNotify(*this, area);
}

void BossRangedArcExplodeOnLocationDotRootAttackComponent::OnDidDamage(IEntity* damager, Components::AliveEntityComponent* receiver,
                                                                       DamageResult result) {
    // Units killed by the explosion get no effects, and those without an effect component take the
    // damage alone. The boss is checked again here since this runs inside the damage call.
    if (_boss == nullptr || receiver == nullptr || result.KilledReceiver || receiver->Entity() == nullptr) return;
    auto* effects = receiver->Entity()->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
    if (effects == nullptr) return;
    // The damage over time is given its damager, which the root does not take.
    ApplicableEffectManager::ApplyDoT(damager, *effects, Definition.DoTEffect);
    ApplicableEffectManager::ApplyRoot(*effects, Definition.RootEffect);
}

void BossRangedArcExplodeOnLocationDotRootAttackComponent::CancelCast() {
    if (_boss == nullptr) return;
    // Stops only the timeline and the aiming; the projectile system is not told, so a thrown shot
    // still lands.
    CancelTimeline(_attackSpeed);
    CancelPreCaster();
    Finilize();
}

void BossRangedArcExplodeOnLocationDotRootAttackComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    IBossProjectiles::BakeIfAny(BossProjectileKind::ArcExplosive, Definition.ProjectileId, 2);
    IBossProjectiles::PrepareIfAny(*this);
    IBossSkillServices::Current().AddEffectGfxToBeBaked(Definition.DoTEffect.Gfx, 5);
    IBossSkillServices::Current().AddEffectGfxToBeBaked(Definition.RootEffect.Gfx, 5);
}

void BossRangedArcExplodeOnLocationDotRootAttackComponent::Release() {
    // Shots are launched with a reference to this skill, so the projectile system is told to
    // forget it before its boss and definition are released.
    IBossProjectiles::ForgetIfAny(*this);
    ReleaseCommon();
    Definition.Release();
    _projectileHolder = {};
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
