/*
 * Gates the choice of the skill on the caster's health, queues the effects' visuals for baking and
 * puts the effects on the caster. The cast itself is left to NpcAttackSkill.
 */
#include "units/npc/skills/SelfBuffAttackComponent.h"
#include "units/npc/skills/NpcSkillUtil.h"

#include "core/pools/scene/ScenePool.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

Skills::SkillPriority SelfBuffAttackComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    return NpcSkillUtil::HealthThresholdPriority(caster, *this, Definition.HealthThreshold);
}

void SelfBuffAttackComponent::Bake() {
    NpcAttackSkill::Bake();
    // Each list entry makes its own request, so two effects sharing one visual ask for two copies.
    for (const AttributeEffect& effect : Definition.AttributeEffects) Pool::Scene::ScenePool::AddGFXToBeBaked(effect.Gfx.Gfx.Get(), 1);
}

// The owner is both the source and the receiver of the effects; the target walked up to is not
// read here. Without an effect component nothing is applied.
void SelfBuffAttackComponent::OnApply() {
    IEntity* owner = Entity();
    if (owner == nullptr) return;
    Components::ApplicableEffectComponent* effects = EntityUtil::GetApplicableEffect(*owner);
    if (effects == nullptr) return;
    for (const AttributeEffect& effect : Definition.AttributeEffects) ApplicableEffectManager::ApplyAttributeEffect(owner, *effects, effect);
}

}  // namespace Corvane::Gameplay::Unit::Npc
