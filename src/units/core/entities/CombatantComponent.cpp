/*
 * Forwards a target's death to CombatUtil, passing this component as the one that held the target.
 */
#include "units/core/entities/CombatantComponent.h"

#include "units/core/combat/CombatUtil.h"

namespace Corvane::Gameplay::Unit::Components {

void CombatantComponent::OnTargetDie(IUnitComponent* target) { CombatUtil::OnTargetDeath(*this, target); }

}  // namespace Corvane::Gameplay::Unit::Components
