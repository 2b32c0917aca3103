/*
 * Applies one hit to the combatant's current target as soon as the apply event arrives, then draws
 * a line effect for it. No projectile is in flight, so nothing calls back later: target, damage
 * and ray are all settled inside OnApply. Setup has to find the projectile point first, as OnApply
 * does nothing without it.
 */
#include "units/npc/skills/RangedInstantRayAttackComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Transform.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

bool RangedInstantRayAttackComponent::Setup() {
    const bool ready = NpcAttackSkill::Setup();
    IEntity* owner = Entity();
    _projectileHolder = owner != nullptr ? NpcSkillUtil::ProjectileHolder(*owner) : nullptr;
    return ready;
}

void RangedInstantRayAttackComponent::OnApply() {
    auto* combatant = _basicSkillDataWrapper.Combatant;
    IEntity* target = combatant != nullptr ? CombatUtil::GetCurrentTarget(*combatant) : nullptr;
    if (target == nullptr || _projectileHolder == nullptr) return;
    auto* alive = target->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    if (alive == nullptr) return;
    OffensiveRaySkillDefinitionWrapper& attack = Definition.Attack;
    // The options live in the definition and are reused by each hit, so the source and the damage
    // are written again just before the damage call.
    attack.Options.DamageSource = _projectileHolder->Position();
    attack.Options.Damage = attack.Damage;
    CombatUtil::DoDamage(*combatant, *alive, attack.Options);
    Platform::GameObject* ray = attack.Gfx.Gfx.Get();
    Platform::Transform* torso = NpcSkillUtil::TorsoOf(*target);
    // Only the visual depends on these checks: a missing effect, torso or presentation drops the
    // ray, while the damage above stands.
    if (ray != nullptr && torso != nullptr && INpcPresentation::Current != nullptr && _casterTransform != nullptr) {
        INpcPresentation::Current->PlayLineGfx(*ray, *_projectileHolder, *torso, attack.Gfx.StartWidth, attack.Gfx.EndWidth,
                                               _casterTransform->LocalScale());
    }
}

void RangedInstantRayAttackComponent::Bake() {
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.Cast.Gfx.Get(), 1);
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.Attack.Gfx.Gfx.Get(), 1);
}

}  // namespace Corvane::Gameplay::Unit::Npc
