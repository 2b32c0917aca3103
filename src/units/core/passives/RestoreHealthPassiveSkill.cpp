/*
 * Heals the owner in answer to combat and cast events. Setup picks the one hook that matches the
 * trigger, the handlers filter out events that do not qualify, and all of them end in TryHeal,
 * which makes the chance draw and adds the health. Release clears the attribute pointer, after
 * which TryHeal does nothing.
 */
#include "units/core/passives/RestoreHealthPassiveSkill.h"

#include "core/util/CVRandom.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::Passives {

RestoreHealthPassiveSkill::RestoreHealthPassiveSkill(Components::AliveEntityComponent& aliveEntity, Components::AttributeComponent& attribute,
                                                     RestoreHealthPassiveSkillHolder holder)
    : EventPassiveSkill(aliveEntity.Entity()), _ownerAlive(&aliveEntity), _attributeComponent(&attribute), _holder(holder) {}

bool RestoreHealthPassiveSkill::Setup() {
    IEntity* owner = Owner();
    // Cleared first, so a missing owner or an unsupported trigger leaves no hook set from an
    // earlier call.
    SetHooks(None);
    if (owner == nullptr) return false;
    switch (_holder.Trigger) {
        case PassiveSkillTrigger::OnHit:
        // Kills share the hook of dealt hits; OnHitDealt tells them apart by the trigger.
        case PassiveSkillTrigger::OnKill:
            _combatant = owner->GetEntityComponent<Components::CombatantComponent>(EntityComponentIds::CombatantComponent);
            SetHooks(HitsDealt);
            return true;
        case PassiveSkillTrigger::OnTakeDamage:
            _alive = _ownerAlive;
            SetHooks(HitsTaken);
            return true;
        case PassiveSkillTrigger::OnCastSkill:
            _caster = Skills::SkillUtil::GetSkillCasterComponent(*owner);
            SetHooks(CastSkill);
            return true;
        case PassiveSkillTrigger::OnCastActiveSkill:
            _caster = Skills::SkillUtil::GetSkillCasterComponent(*owner);
            SetHooks(CastActiveSkill);
            return true;
        default: return false;
    }
}

void RestoreHealthPassiveSkill::Release() {
    DropComponents();
    SetHooks(None);
    _ownerAlive = nullptr;
    _attributeComponent = nullptr;
}

void RestoreHealthPassiveSkill::TryHeal() {
    if (_attributeComponent == nullptr || Owner() == nullptr) return;
    // A draw equal to Chance still heals: with 0.25, draws of 0.2 and 0.25 pass and 0.6 fails. The
    // draw comes after the checks above, so a skill that cannot heal takes no number from the
    // shared generator.
    if (Wrappers::CVRandom::GlobalRandom().One() > _holder.Chance) return;
    AttributeUtil::AddAttributeCurrentValue(*_attributeComponent, AttributeType::Health, _holder.HealthToAdd);
}

void RestoreHealthPassiveSkill::OnHitDealt(Components::CombatantComponent*, Components::AliveEntityComponent*, const DamageResult& result) {
    // Applies to kills as well: a killing result with no damage dealt heals nothing.
    if (result.DamageDealt <= 0.0f) return;
    if (_holder.Trigger == PassiveSkillTrigger::OnKill && !result.KilledReceiver) return;
    TryHeal();
}

void RestoreHealthPassiveSkill::OnHitTaken(Components::AliveEntityComponent*, Components::CombatantComponent*, const DamageResult& result) {
    // The damage amount is not tested, so a survived hit of 0 damage can heal too.
    if (!result.KilledReceiver) TryHeal();
}

// Serves both cast triggers; the hook chosen in Setup is what separates them.
void RestoreHealthPassiveSkill::OnCast(Components::ISkillCasterComponent*, Skills::ISkillComponent*) { TryHeal(); }

}  // namespace Corvane::Gameplay::Unit::Passives
