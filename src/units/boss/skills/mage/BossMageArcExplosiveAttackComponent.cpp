/*
 * Lobs an explosive shot at the aimed point and deals area damage where it lands. The cast goes
 * through the pre-caster and the aimed body, and the apply event passes the shot to the projectile
 * service. The service is given this skill with the launch, and the landing is answered in
 * CheckProjectileCollision, which may come after the cast has ended. Bake prepares the service for
 * this skill and Release makes it forget it.
 */
#include "units/boss/skills/mage/BossMageArcExplosiveAttackComponent.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/mage/MageSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossMageArcExplosiveAttackComponent::Setup() {
    if (!TakeBoss()) return false;
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(true, true, false);
    // Needs the boss taken above. The holder is kept as a reference that may come up empty later,
    // so the launch asks for it again.
    _projectileHolder = MageSkillUtil::ProjectileHolder(*_boss);
    SetupTargetWrapper(5);
    SetupGaugeOrApproach(Definition.DamageSettings.AttackRange, Definition.DamageSettings.DamageRadius);
    SetAttackSpeed();
    return true;
}

void BossMageArcExplosiveAttackComponent::Cast() { StartPreCasterAndCast(true); }

void BossMageArcExplosiveAttackComponent::OnPreCasterComplete() { PlayAimedBody(); }

void BossMageArcExplosiveAttackComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxAtBoss();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        if (IBossProjectiles::Current == nullptr || _preCaster == nullptr || _boss->GetTransform() == nullptr) return;
        const Platform::Vector3 aim = _preCaster->TargetCastVector();
        const Platform::Transform* holder = _projectileHolder.Get();
        // Without a holder the shot starts from the boss's own position.
        const Platform::Vector3 from = holder != nullptr ? holder->Position() : BossPosition();
        // The aim is flattened to height 0: an aimed point of (4, 1.5, 7) becomes the target (4,
        // 0, 7).
        IBossProjectiles::Current->LaunchArcExplosive(Definition.ProjectileId, *this, from, {aim.x, 0.0f, aim.z},
                                                      _boss->GetTransform()->LocalScale());
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

// Damage is centred on the reported hit position and not on the aimed point. Once the boss is
// gone, a landing does no damage and returns false.
bool BossMageArcExplosiveAttackComponent::CheckProjectileCollision(const BossProjectileHit& hit) {
    if (_boss == nullptr) return false;
    Skills::SkillUtil::PlayBossCameraEffects(_boss->UnitComponent, Definition.ExplosionCameraEffects);
    DamageInAreaWrapper area = MakeArea(hit.Position, Definition.DamageSettings);
    return CombatUtil::DealDamageInRadius(area);
}

void BossMageArcExplosiveAttackComponent::CancelCast() {
    if (_boss == nullptr) return;
    // A shot already lobbed flies on.
    CancelTimeline(_attackSpeed);
    CancelPreCaster();
    FinishCast();
}

void BossMageArcExplosiveAttackComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    IBossProjectiles::BakeIfAny(BossProjectileKind::ArcExplosive, Definition.ProjectileId, 2);
    IBossProjectiles::PrepareIfAny(*this);
}

void BossMageArcExplosiveAttackComponent::Release() {
    // Forgetting comes first, while the boss and the definition that a landing reads are still in
    // place.
    IBossProjectiles::ForgetIfAny(*this);
    ReleaseCommon();
    Definition.Release();
    _projectileHolder = {};
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
