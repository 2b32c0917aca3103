/*
 * Makes one random draw per kill or heard cast and, when it succeeds, writes shorter cooldowns
 * into the owner's skills. Setup turns the trigger into a single hook and the component that goes
 * with it; the constructor sets no hook itself. OnHitDealt and OnCast both lead to TrySubtract,
 * which does the draw and the writing.
 */
#include "units/core/passives/SubtractCooldownPassiveSkill.h"

#include "core/util/CVRandom.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/BossSkillCasterComponent.h"
#include "units/core/skills/SkillCasterComponent.h"

namespace Corvane::Gameplay::Unit::Passives {

SubtractCooldownPassiveSkill::SubtractCooldownPassiveSkill(Components::ISkillCasterComponent& caster, SubtractCooldownPassiveSkillHolder holder)
    : EventPassiveSkill(caster.Entity()), _ownerCaster(&caster), _holder(holder) {}

bool SubtractCooldownPassiveSkill::Setup() {
    IEntity* owner = Owner();
    // Cleared first, so that a false answer, for a missing owner or an unsupported trigger, leaves
    // no hook set.
    SetHooks(None);
    if (owner == nullptr) return false;
    switch (_holder.Trigger) {
        case PassiveSkillTrigger::OnKill:
            _combatant = owner->GetEntityComponent<Components::CombatantComponent>(EntityComponentIds::CombatantComponent);
            SetHooks(HitsDealt);
            return true;
        case PassiveSkillTrigger::OnCastSkill:
            _caster = _ownerCaster;
            SetHooks(CastSkill);
            return true;
        case PassiveSkillTrigger::OnCastActiveSkill:
            _caster = _ownerCaster;
            SetHooks(CastActiveSkill);
            return true;
        default: return false;
    }
}

void SubtractCooldownPassiveSkill::Release() {
    DropComponents();
    SetHooks(None);
    // TrySubtract tests this pointer, so a call after Release changes nothing.
    _ownerCaster = nullptr;
}

void SubtractCooldownPassiveSkill::TrySubtract() {
    IEntity* owner = Owner();
    if (owner == nullptr || _ownerCaster == nullptr) return;
    // With a Chance of 0.25 a draw of 0.2 goes on and one of 0.3 stops here. One draw covers the
    // whole list: its skills are shortened together or not at all.
    if (Wrappers::CVRandom::GlobalRandom().One() > _holder.Chance) return;
    const auto shorten = [this](auto& skills) {
        for (auto* skill : skills) {
            // Subtracting 3 seconds turns a cooldown of 5 into 2 and one of 2 into 0.
            if (skill != nullptr) skill->SetCurrentCooldown(Subtract(skill->CurrentCooldown(), _holder.SecondsToSubtract));
        }
    };
    if (owner->GetEntityKind() == EntityKind::Boss) {
        if (auto* boss = dynamic_cast<Components::BossSkillCasterComponent*>(_ownerCaster)) shorten(boss->Skills);
    } else if (auto* unit = dynamic_cast<Components::SkillCasterComponent*>(_ownerCaster)) {
        shorten(unit->Skills);
    }
}

void SubtractCooldownPassiveSkill::OnHitDealt(Components::CombatantComponent*, Components::AliveEntityComponent*, const DamageResult& result) {
    if (result.KilledReceiver) TrySubtract();
}

void SubtractCooldownPassiveSkill::OnCast(Components::ISkillCasterComponent*, Skills::ISkillComponent*) { TrySubtract(); }

}  // namespace Corvane::Gameplay::Unit::Passives
