/*
 * Wraps the combat and targeting helpers in two rules, one for whom a shot may hurt and one for
 * replacing a lost target. Both report through their result whether the helper found anything to
 * act on.
 */
#include "units/boss/skills/ranged/RangedSkillUtil.h"

#include "core/collections/CVHash.h"
#include "units/boss/controllers/Boss.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

bool RangedSkillUtil::HitOncePerFlight(DamageInAreaWrapper& area, const BossProjectileHit& hit) {
    if (hit.HittedEntities == nullptr) return CombatUtil::DealDamageInRadius(area);
    return CombatUtil::DealDamageInRadiusExcept(area, *hit.HittedEntities, nullptr, 1.0f);
}

bool RangedSkillUtil::TakeNearestTarget(Bosses::Boss& boss, const Callbacks::Action<Components::CombatantComponent*>& onTargetDeath) {
    Components::CombatantComponent& combatant = boss.CombatantComponent;
    // A boss without a transform searches from the default position instead of failing.
    const Platform::Vector3 at = boss.GetTransform() != nullptr ? boss.GetTransform()->Position() : Platform::Vector3{};
    if (!Skills::SkillUtil::FindNearestTarget(boss, combatant, at, combatant.Range.CurrentValue)) return false;
    // Registration is given just the combatant, so the new target has to be chosen first.
    Skills::SkillUtil::RegisterToTargetDeath(combatant, onTargetDeath);
    return true;
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
