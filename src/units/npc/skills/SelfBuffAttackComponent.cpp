#include "units/npc/skills/SelfBuffAttackComponent.h"

#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

Skills::SkillPriority SelfBuffAttackComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    IEntity* owner = Entity();
    if (owner == nullptr) return Skills::SkillUtil::GetMinPriority(*this);
    const auto& health = EntityUtil::GetAlive(owner).Health;
    const float fraction = health.DefaultValue != 0.0f ? health.CurrentValue / health.DefaultValue : 0.0f;
    if (Definition.HealthThreshold < fraction) return Skills::SkillUtil::GetMinPriority(*this);
    return Skills::SkillUtil::GetDefaultPriority(caster, *this);
}

void SelfBuffAttackComponent::OnApply() {
    IEntity* owner = Entity();
    if (owner == nullptr) return;
    Components::ApplicableEffectComponent* effects = EntityUtil::GetApplicableEffect(*owner);
    if (effects == nullptr) return;
    for (const AttributeEffect& effect : Definition.AttributeEffects) ApplicableEffectManager::ApplyAttributeEffect(owner, *effects, effect);
}

}  // namespace Corvane::Gameplay::Unit::Npc
