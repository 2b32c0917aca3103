#include "units/npc/skills/RangedSeekerAttackComponent.h"

#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

void RangedSeekerAttackComponent::OnApply() { LaunchSeekers(Definition.Projectile); }

bool RangedSeekerAttackComponent::CheckProjectileCollision(NpcProjectileKind, Platform::Vector3 projectilePosition) {
    return NpcSkillUtil::DamageAround(Definition.Attack, _basicSkillDataWrapper, _targetSkillDataWrapper, projectilePosition);
}

void RangedSeekerAttackComponent::Bake() {
    INpcPresentation::BakeGfxIfAny(Definition.Cast.Gfx.Get());
    INpcProjectiles::BakeIfAny(NpcProjectileKind::Seeker, Definition.Projectile.Line.Get(), 1);
    INpcProjectiles::BakeIfAny(NpcProjectileKind::ArcSeeker, Definition.Projectile.Arc.Get(), 1);
}

}  // namespace Corvane::Gameplay::Unit::Npc
