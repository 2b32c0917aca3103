#include "units/npc/skills/ConstraintBuffAttackComponent.h"

#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

Skills::SkillPriority ConstraintBuffAttackComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    IEntity* owner = Entity();
    if (owner == nullptr) return Skills::SkillUtil::GetMinPriority(*this);
    const auto& health = EntityUtil::GetAlive(owner).Health;
    const float fraction = health.DefaultValue != 0.0f ? health.CurrentValue / health.DefaultValue : 0.0f;
    if (fraction > Definition.HealthThreshold) return Skills::SkillUtil::GetMinPriority(*this);
    return Skills::SkillUtil::GetDefaultPriority(caster, *this);
}

void ConstraintBuffAttackComponent::OnApply() {
    IEntity* owner = Entity();
    if (owner == nullptr) return;
    if (Components::ApplicableEffectComponent* effects = EntityUtil::GetApplicableEffect(*owner)) {
        ApplicableEffectManager::ApplyConstraintEffect(owner, *effects, Definition.ConstraintEffect);
    }
}

}  // namespace Corvane::Gameplay::Unit::Npc
