/*
 * Reacts to hits or casts of its owner by raising the cooldowns on the owner's caster and clearing
 * that of one linked skill. Setup picks the event source from the holder's trigger and keeps the
 * owner's caster; the event handlers then lead to React, which does the work. The linked skill is
 * held as a bare pointer and is used only after it has been found in the caster's current list.
 */
#include "units/core/passives/ActiveSkillTriggerComponent.h"

#include <algorithm>

#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/BossSkillCasterComponent.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::Passives {

ActiveSkillTriggerComponent::ActiveSkillTriggerComponent(IEntity& entity, ActiveSkillTriggerHolder holder)
    : EventPassiveSkill(&entity), _holder(std::move(holder)) {
    _combatant = entity.GetEntityComponent<Components::CombatantComponent>(EntityComponentIds::CombatantComponent);
}

bool ActiveSkillTriggerComponent::Setup() {
    IEntity* owner = Owner();
    // Hooks are cleared before anything can fail, so a Setup that returns false leaves none from
    // an earlier call.
    SetHooks(None);
    if (owner == nullptr) return false;
    _ownerCaster = Skills::SkillUtil::GetSkillCasterComponent(*owner);
    if (_holder.Trigger == PassiveSkillTrigger::OnCastSkill) {
        _caster = _ownerCaster;
        // An owner without a caster still counts as set up, but with no hook, so it hears no
        // casts.
        SetHooks(_caster != nullptr ? CastSkill : None);
        return true;
    }
    // A kill is heard among the hits dealt, as a hit is.
    const PassiveSkillTrigger heard = _holder.Trigger == PassiveSkillTrigger::OnKill ? PassiveSkillTrigger::OnHit : _holder.Trigger;
    return HookHitTrigger(heard, owner->GetEntityComponent<Components::CombatantComponent>(EntityComponentIds::CombatantComponent));
}

// With the caster cleared, a React that still arrives returns at once.
void ActiveSkillTriggerComponent::Release() {
    DropComponents();
    SetHooks(None);
    _ownerCaster = nullptr;
    _activeSkill = nullptr;
}

void ActiveSkillTriggerComponent::React() {
    if (Owner() == nullptr || _ownerCaster == nullptr) return;
    // Generic because the boss and unit casters hold lists of different skill types; the cast to
    // ISkillComponent brings both to the type of the linked pointer.
    const auto ready = [this](auto& skills) {
        bool linkedOnCaster = false;
        for (auto* skill : skills) {
            if (skill == nullptr) continue;
            // A cooldown below 0 counts as 0 first, so that the full wait is added: 2.0 becomes
            // 2.1, while both 0 and -0.5 become 0.1.
            skill->SetCurrentCooldown(std::max(skill->CurrentCooldown(), 0.0f) + CooldownIncrement);
            if (static_cast<Skills::ISkillComponent*>(skill) == _activeSkill) linkedOnCaster = true;
        }
        // Done after the loop, as the linked skill has had the wait added like the others. The
        // pointer is followed only when the loop met it in the list.
        if (linkedOnCaster) _activeSkill->SetCurrentCooldown(0.0f);
    };
    if (auto* boss = dynamic_cast<Components::BossSkillCasterComponent*>(_ownerCaster)) {
        ready(boss->Skills);
    } else if (auto* unit = dynamic_cast<Components::SkillCasterComponent*>(_ownerCaster)) {
        ready(unit->Skills);
    }
}

void ActiveSkillTriggerComponent::OnHitDealt(Components::CombatantComponent*, Components::AliveEntityComponent*, const DamageResult&) { React(); }

void ActiveSkillTriggerComponent::OnCast(Components::ISkillCasterComponent*, Skills::ISkillComponent* skill) {
    // The linked skill's own cast would make every other skill wait on each of its casts.
    if (skill != _activeSkill) React();
}

void ActiveSkillTriggerComponent::OnHitTaken(Components::AliveEntityComponent*, Components::CombatantComponent*, const DamageResult&) { React(); }

}  // namespace Corvane::Gameplay::Unit::Passives
