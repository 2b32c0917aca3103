/*
 * Launches seeker projectiles at the apply event and answers each collision check with area damage
 * around the projectile's position.
 */
#include "units/npc/skills/RangedSeekerAttackComponent.h"

#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

void RangedSeekerAttackComponent::OnApply() { LaunchSeekers(Definition.Projectile); }

// The projectile kind is ignored, so a straight and an arcing shot do the same damage.
bool RangedSeekerAttackComponent::CheckProjectileCollision(NpcProjectileKind, Platform::Vector3 projectilePosition) {
    return NpcSkillUtil::DamageAround(Definition.Attack, _basicSkillDataWrapper, _targetSkillDataWrapper, projectilePosition);
}

void RangedSeekerAttackComponent::Bake() {
    BakeSeekers(Definition.Cast, Definition.Projectile);
}

}  // namespace Corvane::Gameplay::Unit::Npc
