/*
 * Launches seeker projectiles, damages the enemies around each impact and puts a damage-over-time
 * effect on the survivors. CheckProjectileCollision hands this component over as the damage
 * callback, and OnDidDamage then applies the effect for each reported hit.
 */
#include "units/npc/skills/RangedSeekerDotAttackComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

void RangedSeekerDotAttackComponent::OnApply() { LaunchSeekers(Definition.Projectile); }

bool RangedSeekerDotAttackComponent::CheckProjectileCollision(NpcProjectileKind, Platform::Vector3 projectilePosition) {
    return NpcSkillUtil::DamageAroundAndNotify(Definition.Attack, _basicSkillDataWrapper, _targetSkillDataWrapper, projectilePosition, *this);
}

void RangedSeekerDotAttackComponent::OnDidDamage(IEntity* damager, Components::AliveEntityComponent* receiver, DamageResult damageResult) {
    if (damageResult.KilledReceiver || receiver == nullptr || receiver->Entity() == nullptr) return;
    // A receiver without this component keeps the direct damage and gets no effect.
    auto* effects = receiver->Entity()->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
    if (effects != nullptr) ApplicableEffectManager::ApplyDoT(damager, *effects, Definition.Dot);
}

void RangedSeekerDotAttackComponent::Bake() {
    BakeSeekers(Definition.Cast, Definition.Projectile);
    // One impact can affect several enemies at once, so more than one copy of the effect's visual
    // is requested.
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.Dot.Gfx.Gfx.Get(), DotGfxBakeQuantity);
}

}  // namespace Corvane::Gameplay::Unit::Npc
