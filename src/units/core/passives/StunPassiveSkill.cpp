/*
 * Turns a hit that the owner deals into a stun on the receiver. The constructor picks the
 * combatant and the hook, Setup checks the trigger and bakes the stun's graphics, and Release
 * drops the components and the hook.
 */
#include "units/core/passives/StunPassiveSkill.h"

#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/CombatantComponent.h"

namespace Corvane::Gameplay::Unit::Passives {

StunPassiveSkill::StunPassiveSkill(Components::CombatantComponent& combatant, StunPassiveSkillHolder holder)
    : EventPassiveSkill(combatant.Entity()), _holder(holder) {
    _combatant = &combatant;
    SetHooks(HitsDealt);
}

bool StunPassiveSkill::Setup() {
    if (_holder.Trigger != PassiveSkillTrigger::OnHit) return false;
    BakeGfx(_holder.Stun.Gfx);
    return true;
}

void StunPassiveSkill::Release() {
    DropComponents();
    SetHooks(None);
}

void StunPassiveSkill::OnHitDealt(Components::CombatantComponent*, Components::AliveEntityComponent* receiver, const DamageResult& result) {
    // Both conditions must hold: a hit of 0 damage stuns nobody, and neither does one of 50 that
    // kills.
    if (result.DamageDealt <= 0.0f || result.KilledReceiver) return;
    Components::ApplicableEffectComponent* effects = EffectsOf(receiver);
    if (effects == nullptr) return;
    ApplicableEffectManager::ApplyStun(*effects, _holder.Stun);
}

}  // namespace Corvane::Gameplay::Unit::Passives
