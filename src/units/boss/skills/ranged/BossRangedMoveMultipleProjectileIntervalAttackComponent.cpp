/*
 * Fires line projectiles at intervals while the boss walks, filling in the steps that the walking
 * channel base leaves open. The base asks for the AI's destination, the share of the interval to
 * wait and the action of each tick; each tick launches one projectile, which comes back through
 * CheckProjectileCollision to deal its damage. The projectile point is looked up once in Setup and
 * used by the later ticks.
 */
#include "units/boss/skills/ranged/BossRangedMoveMultipleProjectileIntervalAttackComponent.h"

#include "core/util/CVRandom.h"
#include "platform/math/Mathf.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/mage/MageSkillUtil.h"
#include "units/boss/skills/ranged/RangedSkillUtil.h"
#include "units/core/combat/CombatUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

bool BossRangedMoveMultipleProjectileIntervalAttackComponent::Setup() {
    if (!BossWalkingIntervalComponentOf::Setup()) return false;
    // Dereferences _boss, so it runs only after the base's set-up has succeeded.
    _projectileHolder = MageSkillUtil::ProjectileHolder(*_boss);
    return true;
}

bool BossRangedMoveMultipleProjectileIntervalAttackComponent::AIDestination(Platform::Vector3& destination) {
    IEntity* target = CombatUtil::GetCurrentTarget(_boss->CombatantComponent);
    const Platform::Transform* aim = target != nullptr ? MageSkillUtil::TransformToShootAt(*target) : nullptr;
    // False tells the caller that there is no destination, either for want of a target or of a
    // transform to shoot at; destination is then left unwritten.
    if (aim == nullptr) return false;
    destination = aim->Position();
    return true;
}

float BossRangedMoveMultipleProjectileIntervalAttackComponent::NextTickShare() { return Wrappers::CVRandom::GlobalRandom().One(); }

void BossRangedMoveMultipleProjectileIntervalAttackComponent::OnChannelTick() {
    if (IBossProjectiles::Current == nullptr || _boss->GetTransform() == nullptr) return;
    const Platform::Transform& t = *_boss->GetTransform();
    const Platform::Transform* holder = _projectileHolder.Get();
    const Platform::Transform& point = holder != nullptr ? *holder : t;
    // The shot starts on the boss's vertical axis at the height of the projectile point: a boss at
    // (4, 0, 7) with its point at (4.6, 1.2, 7.5) shoots from (4, 1.2, 7). The direction is still
    // the point's own.
    const Platform::Vector3 from(t.Position().x, point.Position().y, t.Position().z);
    IBossProjectiles::Current->LaunchLine(Definition.LineProjectileId, *this, from, point.Forward(), Definition.DamageSettings.AttackRange,
                                          t.LocalScale());
}

bool BossRangedMoveMultipleProjectileIntervalAttackComponent::CheckProjectileCollision(const BossProjectileHit& hit) {
    if (_boss == nullptr) return false;
    const auto& damage = Definition.DamageSettings;
    // The circle lies half a radius behind the projectile, 1.5 units for a radius of 3, while the
    // damage source stays at the projectile.
    DamageInAreaWrapper area = MakeArea(hit.Position - hit.Forward * (damage.DamageRadius * 0.5f), damage);
    area.DamageOptions.DamageSource = hit.Position;
    return RangedSkillUtil::HitOncePerFlight(area, hit);
}

int BossRangedMoveMultipleProjectileIntervalAttackComponent::BakedProjectiles(float duration, float projectileInterval) {
    // An interval of zero (or less) would divide by nothing: one projectile is kept at the least.
    if (!(projectileInterval > 0.0f)) return 1;
    // A channel of 3 s with an interval of 0.5 s gives 6; one of 0.25 s with an interval of 1 s
    // gives 0, which the next line raises to 1.
    const int count = Platform::Mathf::FloatToInt(duration / projectileInterval);
    return count > 1 ? count : 1;
}

void BossRangedMoveMultipleProjectileIntervalAttackComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    IBossProjectiles::BakeIfAny(BossProjectileKind::Line, Definition.LineProjectileId,
                                BakedProjectiles(Definition.Duration, Definition.ProjectileInterval));
    IBossProjectiles::PrepareIfAny(*this);
}

void BossRangedMoveMultipleProjectileIntervalAttackComponent::Release() {
    // The projectiles are cut off first, since a hit reads both the boss and the definition that
    // the next calls release.
    IBossProjectiles::ForgetIfAny(*this);
    ReleaseChannel();
    Definition.Release();
    _projectileHolder = {};
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
