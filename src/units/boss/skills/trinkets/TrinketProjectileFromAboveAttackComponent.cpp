/*
 * Drops an arcing explosive on the spot where the boss's current target stands when the boss deals
 * damage. The handler disarms the trinket, Fire starts the cooldown and reads the target's
 * position, and ShootProjectile launches the shot and draws its ground gauge. A later hit comes
 * back through CheckProjectileCollision, which deals the area damage. The shot is given a point
 * and not a unit, so it does not follow a target that moves away.
 */
#include "units/boss/skills/trinkets/TrinketProjectileFromAboveAttackComponent.h"

#include "core/util/CVRandom.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;

bool TrinketProjectileFromAboveAttackComponent::Setup() {
    if (!TakeBoss()) return false;
    SetupBasicWrapper(false, false, false);
    ScaleAttackRange(Definition.DamageSettings);
    _onDoDamage = {this, &TrinketProjectileFromAboveAttackComponent::OnDoDamage};
    SetupTargetWrapper(15);
    return true;
}

void TrinketProjectileFromAboveAttackComponent::RegisterTrigger() { _boss->CombatantComponent.OnDoDamage.Register(_onDoDamage); }

void TrinketProjectileFromAboveAttackComponent::UnregisterTrigger() { _boss->CombatantComponent.OnDoDamage.Unregister(_onDoDamage); }

void TrinketProjectileFromAboveAttackComponent::OnDoDamage(Components::CombatantComponent*, Components::AliveEntityComponent*, DamageResult) {
    if (_boss == nullptr) return;
    // The event's own arguments are ignored: the shot goes to the current target, which need not
    // be the unit that was just damaged.
    IEntity* target = CombatUtil::GetCurrentTarget(_boss->CombatantComponent);
    if (target == nullptr) return;
    // The qualified call picks the base step that disarms. It comes before the shot, so damage
    // from the explosion finds the trinket already off the event list.
    TrinketArmedComponent::Fire();
    Fire(*target);
}

void TrinketProjectileFromAboveAttackComponent::Fire(IEntity& target) {
    StartCooldown();
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayCastGfxReparented();
    auto* world = target.GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    // A target without a world component or transform gets no shot, though the cooldown and cast
    // effect are already spent.
    if (world != nullptr && world->Transform != nullptr) ShootProjectile(world->Transform->Position());
    _cancelationType = BossSkillCancelationType::Anything;
}

void TrinketProjectileFromAboveAttackComponent::ShootProjectile(Platform::Vector3 targetPosition) {
    if (IBossProjectiles::Current == nullptr) return;
    Platform::Vector3 start = BossPosition() + Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(StartSpread);
    // The height replaces y and is not added to it: a boss standing at y 3 still has its shot
    // start at 25.
    start.y = StartHeight;
    // Halfway along the straight line: from (0, 25, 0) to (10, 1, 0) this is (5, 13, 0).
    const Platform::Vector3 middle = start + (targetPosition - start) * 0.5f;
    IBossProjectiles::Current->LaunchArcExplosiveWithMidPoint(Definition.ProjectileId, *this, start, middle, targetPosition,
                                                              _boss->GetTransform()->LocalScale());
    // The gauge gets the projectile's flight duration and the damage radius, so it fills over the
    // flight and outlines the area that will be hit.
    IBossSkillServices::Current().CreateFillingGaugeGizmo(_boss->UnitComponent.Team, targetPosition,
                                                          IBossProjectiles::Current->FlightDuration(Definition.ProjectileId),
                                                          Definition.DamageSettings.DamageRadius);
}

bool TrinketProjectileFromAboveAttackComponent::CheckProjectileCollision(const BossProjectileHit& hit) {
    if (_boss == nullptr) return false;
    Skills::SkillUtil::PlayBossCameraEffects(_boss->UnitComponent, Definition.ExplosionCameraEffects);
    // The area is centred on the reported hit position, not on the point aimed at.
    DamageInAreaWrapper area = MakeArea(hit.Position, Definition.DamageSettings);
    return CombatUtil::DealDamageInRadius(area);
}

void TrinketProjectileFromAboveAttackComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    IBossProjectiles::BakeIfAny(BossProjectileKind::ArcExplosive, Definition.ProjectileId, 1);
    IBossProjectiles::PrepareIfAny(*this);
}

void TrinketProjectileFromAboveAttackComponent::Release() {
    // The launch handed this object to the projectile service, so the service forgets it before
    // the Definition that CheckProjectileCollision reads is released.
    IBossProjectiles::ForgetIfAny(*this);
    Disarm();
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
