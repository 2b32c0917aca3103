/*
 * Turns the apply event of a melee swing into one circular damage query placed ahead of the
 * caster.
 */
#include "units/npc/skills/MeleeBasicAttackComponent.h"

#include "platform/engine/Transform.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

void MeleeBasicAttackComponent::OnApply() {
    if (_casterTransform == nullptr) return;
    OffensiveSkillDefinitionWrapper& attack = Definition.Attack;
    const Platform::Vector3 position = _casterTransform->Position();
    // Damage and source are written into the shared options first, because the area takes them
    // from there below.
    attack.Options.Damage = attack.Damage;
    attack.Options.DamageSource = position;
    DamageInAreaWrapper area;
    area.Combatant = _basicSkillDataWrapper.Combatant;
    // With radius 2 the centre lies 2 ahead, so the circle spans 0 to 4.
    area.AreaCenter = position + _casterTransform->Forward() * attack.Radius;
    area.Radius = attack.Radius;
    area.UnitsInAreaResult = _targetSkillDataWrapper.UnitsInAreaResult.get();
    area.DamageOptions = attack.Options;
    area.WorldEntity = _basicSkillDataWrapper.WorldEntity;
    CombatUtil::DealDamageInRadius(area);
}

}  // namespace Corvane::Gameplay::Unit::Npc
