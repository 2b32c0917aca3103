/*
 * Picks the nearest enemy, then turns each tick of a channelled ray into damage on it and a heal
 * for the caster. Cast selects the target and hands over to StartApproach; the ticks arrive
 * through ApplyTick in InteractWithTarget, which strikes whatever CurrentTargetAlive returns at
 * that moment.
 */
#include "units/npc/skills/RangedRayDrainAttackComponent.h"

#include "platform/engine/Transform.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AttributeType.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

Skills::SkillPriority RangedRayDrainAttackComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    return SkillUtil::GetDefaultPriority(caster, *this);
}

float RangedRayDrainAttackComponent::EffectiveRange() const {
    return _eventlessSkillDataWrapper.Combatant != nullptr ? _eventlessSkillDataWrapper.Combatant->Range.CurrentValue : 0.0f;
}

void RangedRayDrainAttackComponent::Cast() {
    _canBeCanceled = true;
    IEntity* owner = Entity();
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    if (owner == nullptr || combatant == nullptr || _casterTransform == nullptr || _eventlessSkillDataWrapper.SkillCaster == nullptr) return;
    // The search uses the combatant's current range, while the approach uses
    // Definition.Attack.Range, so the two distances can differ. If no target is found, nothing
    // starts.
    if (!SkillUtil::FindNearestTarget(*owner, *combatant, _casterTransform->Position(), combatant->Range.CurrentValue)) return;
    StartApproach();
}

void RangedRayDrainAttackComponent::InteractWithTarget() {
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    if (combatant == nullptr || CurrentTargetAlive() == nullptr || _projectileHolder == nullptr) return;
    OffensiveRaySkillDefinitionWrapper& attack = Definition.Attack;
    // Rewritten on every tick, so the damage source follows the holder as it moves during the
    // channel.
    attack.Options.DamageSource = _projectileHolder->Position();
    attack.Options.Damage = attack.Damage;
    const DamageResult result = CombatUtil::DoDamage(*combatant, *CurrentTargetAlive(), attack.Options);
    // The share is taken from the damage dealt, not from attack.Damage: 40 dealt at a
    // DrainPercentage of 0.5 adds 20 Health. Without an attribute component the hit still lands
    // and no heal follows.
    if (auto* attributes = _eventlessSkillDataWrapper.AttributeComponent) {
        AttributeUtil::AddAttributeCurrentValue(*attributes, AttributeType::Health, result.DamageDealt * Definition.DrainPercentage);
    }
}

}  // namespace Corvane::Gameplay::Unit::Npc
