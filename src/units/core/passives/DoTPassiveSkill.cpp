/*
 * Puts a damage-over-time effect on the other unit of a hit, with the skill's owner as its source.
 * Setup hooks the hit event for the holder's trigger, and the two handlers filter hits and share
 * Apply, which looks up the effect component of the unit it is given.
 */
#include "units/core/passives/DoTPassiveSkill.h"

#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/CombatantComponent.h"

namespace Corvane::Gameplay::Unit::Passives {

DoTPassiveSkill::DoTPassiveSkill(Components::CombatantComponent& combatant, DoTPassiveSkillHolder holder)
    : EventPassiveSkill(combatant.Entity()), _ownerCombatant(&combatant), _holder(holder) {}

bool DoTPassiveSkill::Setup() {
    // A trigger that cannot be hooked ends Setup before any visual is prepared.
    if (!HookHitTrigger(_holder.Trigger, _ownerCombatant)) return false;
    BakeGfx(_holder.DoT.Gfx);
    return true;
}

void DoTPassiveSkill::Release() {
    DropComponents();
    SetHooks(None);
    _ownerCombatant = nullptr;
}

// Takes the common component type so that a receiver and an attacker can both be passed. A unit
// without an effect component is skipped.
void DoTPassiveSkill::Apply(const IEntityComponent* unit) {
    Components::ApplicableEffectComponent* effects = EffectsOf(unit);
    if (effects == nullptr) return;
    ApplicableEffectManager::ApplyDoT(Owner(), *effects, _holder.DoT);
}

void DoTPassiveSkill::OnHitDealt(Components::CombatantComponent*, Components::AliveEntityComponent* receiver, const DamageResult& result) {
    if (result.DamageDealt <= 0.0f || result.KilledReceiver) return;
    Apply(receiver);
}

void DoTPassiveSkill::OnHitTaken(Components::AliveEntityComponent*, Components::CombatantComponent* attacker, const DamageResult& result) {
    // KilledReceiver here means that the owner died, so a killing blow puts nothing on its
    // attacker.
    if (result.DamageDealt <= 0.0f || result.KilledReceiver || attacker == nullptr) return;
    Apply(attacker);
}

}  // namespace Corvane::Gameplay::Unit::Passives
