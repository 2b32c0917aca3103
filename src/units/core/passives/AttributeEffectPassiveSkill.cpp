/*
 * Turns combat and cast events into an attribute effect on the owner or on the other unit of the
 * event. Setup fetches the one component that the holder's trigger needs and hooks the matching
 * event; each handler filters its event, chooses the receiver and passes it to Apply. Apply hands
 * the effect to the effect manager with the owner as its source. Release has to come before the
 * owner's effect component goes away, because that component is held as a bare pointer.
 */
#include "units/core/passives/AttributeEffectPassiveSkill.h"

#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/passives/PassiveSkillUtil.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::Passives {

AttributeEffectPassiveSkill::AttributeEffectPassiveSkill(Components::ApplicableEffectComponent& component, AttributeEffectPassiveSkillHolder holder)
    : EventPassiveSkill(component.Entity()), _component(&component), _holder(holder) {}

bool AttributeEffectPassiveSkill::Setup() {
    IEntity* owner = Owner();
    SetHooks(None);
    if (owner == nullptr) return false;
    switch (_holder.Trigger) {
        case PassiveSkillTrigger::OnHit:
        case PassiveSkillTrigger::OnKill:
            _combatant = owner->GetEntityComponent<Components::CombatantComponent>(EntityComponentIds::CombatantComponent);
            SetHooks(HitsDealt);
            break;
        case PassiveSkillTrigger::OnTakeDamage:
            _alive = owner->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
            SetHooks(HitsTaken);
            break;
        case PassiveSkillTrigger::OnCastSkill:
        case PassiveSkillTrigger::OnCastActiveSkill:
            // Both listen to every cast, basic attacks included.
            _caster = Skills::SkillUtil::GetSkillCasterComponent(*owner);
            SetHooks(CastSkill);
            break;
        // Any other trigger, Constant included, is refused before the visual is prepared.
        default: return false;
    }
    // The effect it puts on a unit shows its visual from the level's scene pool, as the other
    // effect passives' visuals do.
    BakeGfx(_holder.EffectToApply.Gfx);
    return true;
}

void AttributeEffectPassiveSkill::Release() {
    DropComponents();
    SetHooks(None);
    _component = nullptr;
}

// Null is an expected receiver: EffectsOf may find no effect component on the other unit, and
// _component is null after Release.
void AttributeEffectPassiveSkill::Apply(Components::ApplicableEffectComponent* receiver) {
    if (receiver == nullptr) return;
    ApplicableEffectManager::ApplyAttributeEffect(Owner(), *receiver, _holder.EffectToApply);
}

// A hit without damage never counts. For OnHit, a hit of 30 that kills still gives a self-buff,
// but puts no debuff on the unit it killed. For OnKill, the same hit passes only because it
// killed.
void AttributeEffectPassiveSkill::OnHitDealt(Components::CombatantComponent*, Components::AliveEntityComponent* receiver, const DamageResult& result) {
    if (result.DamageDealt <= 0.0f) return;
    if (_holder.Trigger == PassiveSkillTrigger::OnKill && !result.KilledReceiver) return;
    if (_holder.Trigger == PassiveSkillTrigger::OnHit && result.KilledReceiver && !_holder.ApplyOnSelf) return;
    Apply(_holder.ApplyOnSelf ? _component : EffectsOf(receiver));
}

void AttributeEffectPassiveSkill::OnHitTaken(Components::AliveEntityComponent*, Components::CombatantComponent* attacker, const DamageResult& result) {
    // Checked before the receiver is chosen, so damage the owner does to itself triggers neither
    // the self-buff nor an effect on the attacker.
    if (IsOwner(attacker)) return;
    if (_holder.ApplyOnSelf) {
        if (!result.KilledReceiver) Apply(_component);
        return;
    }
    // A hit may come without an attacker, and then there is no unit to put the effect on.
    if (attacker != nullptr) Apply(EffectsOf(attacker));
}

// In multiplayer a basic attack gives no effect, and neither does a cast whose caster is unknown.
// The skill is looked up as the caster's current one, not taken from the event. Outside
// multiplayer each cast heard applies the effect to the owner.
void AttributeEffectPassiveSkill::OnCast(Components::ISkillCasterComponent*, Skills::ISkillComponent*) {
    if (PassiveSkillUtil::IsMultiplayer()) {
        if (_caster == nullptr || Skills::SkillUtil::IsBasicAttackSkill(Skills::SkillUtil::GetCurrentSkill(*_caster))) return;
    }
    Apply(_component);
}

}  // namespace Corvane::Gameplay::Unit::Passives
