/*
 * Passes a prepared root effect to the unit the owner has just hit. The constructor stores the
 * combatant and sets the hook, Setup checks the trigger and bakes the visual, and OnHitDealt
 * filters the hits.
 */
#include "units/core/passives/RootPassiveSkill.h"

#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/CombatantComponent.h"

namespace Corvane::Gameplay::Unit::Passives {

RootPassiveSkill::RootPassiveSkill(Components::CombatantComponent& combatant, RootPassiveSkillHolder holder)
    : EventPassiveSkill(combatant.Entity()), _holder(holder) {
    _combatant = &combatant;
    SetHooks(HitsDealt);
}

bool RootPassiveSkill::Setup() {
    if (_holder.Trigger != PassiveSkillTrigger::OnHit) return false;
    BakeGfx(_holder.Root.Gfx);
    return true;
}

void RootPassiveSkill::Release() {
    DropComponents();
    SetHooks(None);
}

void RootPassiveSkill::OnHitDealt(Components::CombatantComponent*, Components::AliveEntityComponent* receiver, const DamageResult& result) {
    if (result.DamageDealt <= 0.0f || result.KilledReceiver) return;
    Components::ApplicableEffectComponent* effects = EffectsOf(receiver);
    // A receiver without an effect component is left alone.
    if (effects == nullptr) return;
    // No chance is drawn here; the holder's root is handed over whole.
    ApplicableEffectManager::ApplyRoot(*effects, _holder.Root);
}

}  // namespace Corvane::Gameplay::Unit::Passives
