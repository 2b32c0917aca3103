/*
 * Specialises the attack skill in two places: which target is chosen and what happens when the
 * attack lands. FindTarget looks for the best unit to disable, and OnApply draws a line effect to
 * the current target and then gives it the configured status. The visual part is optional and does
 * not decide whether the status is applied.
 */
#include "units/npc/skills/ApplyStatusComponent.h"

#include "platform/engine/Transform.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

bool ApplyStatusComponent::Setup() {
    const bool ready = NpcAttackSkill::Setup();
    // May stay null without making Setup fail; OnApply then leaves out the line effect.
    _projectileHolder = Entity() != nullptr ? NpcSkillUtil::ProjectileHolder(*Entity()) : nullptr;
    return ready;
}

bool ApplyStatusComponent::FindTarget(IEntity& owner, Components::CombatantComponent& combatant, Platform::Vector3 position, float range) {
    return Skills::SkillUtil::FindBestTargetToDisable(owner, combatant, position, range);
}

void ApplyStatusComponent::OnApply() {
    auto* combatant = _basicSkillDataWrapper.Combatant;
    IEntity* target = combatant != nullptr ? CombatUtil::GetCurrentTarget(*combatant) : nullptr;
    // The target is read anew at this moment, so one lost since the cast began gets neither effect
    // nor status.
    if (target == nullptr) return;
    Platform::GameObject* ray = Definition.Attack.Gfx.Gfx.Get();
    Platform::Transform* torso = NpcSkillUtil::TorsoOf(*target);
    if (ray != nullptr && INpcPresentation::Current != nullptr && _projectileHolder != nullptr && torso != nullptr && _casterTransform != nullptr) {
        INpcPresentation::Current->PlayLineGfx(*ray, *_projectileHolder, *torso, Definition.Attack.Gfx.StartWidth, Definition.Attack.Gfx.EndWidth,
                                               _casterTransform->LocalScale());
    }
    // Kept apart from the drawing above, so the status also lands where there is no presentation.
    // A target without this component gets no status.
    if (Components::ApplicableEffectComponent* effects = EntityUtil::GetApplicableEffect(*target)) {
        ApplicableEffectManager::ApplyStatusEffect(Entity(), *effects, Definition.StatusToApply);
    }
}

}  // namespace Corvane::Gameplay::Unit::Npc
