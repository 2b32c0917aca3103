#include "units/npc/skills/RangedSeekerAttackComponent.h"

#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

void RangedSeekerAttackComponent::OnApply() {
    Platform::Transform* target = _targetTransform.Get();
    if (target == nullptr || _projectileHolder == nullptr || _casterTransform == nullptr || INpcProjectiles::Current == nullptr) return;
    const Platform::Vector3 from = _projectileHolder->Position();
    const Platform::Vector3 scale = _casterTransform->LocalScale();
    if (Platform::GameObject* line = Definition.Projectile.Line.Get()) {
        INpcProjectiles::Current->LaunchHoming(NpcProjectileKind::Seeker, *line, *this, *target, from, scale);
    }
    if (Platform::GameObject* arc = Definition.Projectile.Arc.Get()) {
        INpcProjectiles::Current->LaunchHoming(NpcProjectileKind::ArcSeeker, *arc, *this, *target, from, scale);
    }
}

bool RangedSeekerAttackComponent::CheckProjectileCollision(NpcProjectileKind, Platform::Vector3 projectilePosition) {
    return NpcSkillUtil::DamageAround(Definition.Attack, _basicSkillDataWrapper, _targetSkillDataWrapper, projectilePosition);
}

void RangedSeekerAttackComponent::Bake() {
    INpcPresentation::BakeGfxIfAny(Definition.Cast.Gfx.Get());
    INpcProjectiles::BakeIfAny(NpcProjectileKind::Seeker, Definition.Projectile.Line.Get(), 1);
    INpcProjectiles::BakeIfAny(NpcProjectileKind::ArcSeeker, Definition.Projectile.Arc.Get(), 1);
}

}  // namespace Corvane::Gameplay::Unit::Npc
