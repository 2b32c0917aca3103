/*
 * Passes a prepared slow effect to the other side of a hit. Setup hooks either dealt or taken hits
 * according to the trigger, and both handlers filter their event and meet in Apply.
 */
#include "units/core/passives/SlowPassiveSkill.h"

#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/CombatantComponent.h"

namespace Corvane::Gameplay::Unit::Passives {

SlowPassiveSkill::SlowPassiveSkill(Components::CombatantComponent& combatant, SlowPassiveSkillHolder holder)
    : EventPassiveSkill(combatant.Entity()), _ownerCombatant(&combatant), _holder(holder) {}

bool SlowPassiveSkill::Setup() {
    // The visual is baked only once the trigger has been accepted.
    if (!HookHitTrigger(_holder.Trigger, _ownerCombatant)) return false;
    BakeGfx(_holder.Slow.Gfx);
    return true;
}

void SlowPassiveSkill::Release() {
    DropComponents();
    SetHooks(None);
    _ownerCombatant = nullptr;
}

// Takes the common component type so that a receiver and an attacker can both be passed in.
void SlowPassiveSkill::Apply(const IEntityComponent* unit) {
    Components::ApplicableEffectComponent* effects = EffectsOf(unit);
    if (effects == nullptr) return;
    ApplicableEffectManager::ApplySlow(*effects, _holder.Slow);
}

void SlowPassiveSkill::OnHitDealt(Components::CombatantComponent*, Components::AliveEntityComponent* receiver, const DamageResult& result) {
    if (result.DamageDealt <= 0.0f || result.KilledReceiver) return;
    Apply(receiver);
}

void SlowPassiveSkill::OnHitTaken(Components::AliveEntityComponent*, Components::CombatantComponent* attacker, const DamageResult& result) {
    // KilledReceiver means the owner here, and a hit without an attacker leaves no one to slow.
    if (result.KilledReceiver || attacker == nullptr) return;
    Apply(attacker);
}

}  // namespace Corvane::Gameplay::Unit::Passives
