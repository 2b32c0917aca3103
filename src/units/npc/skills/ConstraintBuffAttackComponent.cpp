/*
 * Puts the definition's constraint effect on the caster itself; health decides only the priority,
 * and OnApply does not test it again.
 */
#include "units/npc/skills/ConstraintBuffAttackComponent.h"
#include "units/npc/skills/NpcSkillUtil.h"

#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

Skills::SkillPriority ConstraintBuffAttackComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    return NpcSkillUtil::HealthThresholdPriority(caster, *this, Definition.HealthThreshold);
}

void ConstraintBuffAttackComponent::OnApply() {
    IEntity* owner = Entity();
    if (owner == nullptr) return;
    // The unit is both source and receiver of the effect; without a component to hold effects, the
    // cast runs through but applies nothing.
    if (Components::ApplicableEffectComponent* effects = EntityUtil::GetApplicableEffect(*owner)) {
        ApplicableEffectManager::ApplyConstraintEffect(owner, *effects, Definition.ConstraintEffect);
    }
}

}  // namespace Corvane::Gameplay::Unit::Npc
