/*
 * Answers the owner's hits or casts by handing the held healing effect to ApplicableEffectManager.
 * Setup picks the event from the trigger, the base class attaches it, and the handlers all end in
 * Apply. In multiplayer the cast handlers do nothing, and MultiplayerOnSkillApply instead works
 * out the heal from the owner's health before applying it. Release clears the effect component,
 * after which Apply does nothing.
 */
#include "units/core/passives/HoTPassiveSkill.h"

#include "core/registry/Alias.h"
#include "core/registry/IPlayerIdentity.h"
#include "core/util/ILog.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/passives/PassiveSkillUtil.h"
#include "units/core/skills/ISkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::Passives {

namespace {
const Util::Logging::ILog HoTPassiveLog;
}

HoTPassiveSkill::HoTPassiveSkill(Components::ApplicableEffectComponent& applicableEffectComponent, HoTPassiveSkillHolder holder)
    : EventPassiveSkill(applicableEffectComponent.Entity()), _applicableEffectComponent(&applicableEffectComponent), _holder(holder) {
    // Kept apart because MultiplayerOnSkillApply overwrites Heal with an amount; reading the
    // percentage back from Heal would compound it at each cast.
    if (PassiveSkillUtil::IsMultiplayer()) MultiplayerPercent = _holder.HoT.Heal;
}

bool HoTPassiveSkill::Setup() {
    IEntity* owner = Owner();
    SetHooks(None);
    if (owner == nullptr) return false;
    switch (_holder.Trigger) {
        case PassiveSkillTrigger::OnTakeDamage:
            _alive = owner->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
            SetHooks(HitsTaken);
            break;
        case PassiveSkillTrigger::OnCastSkill:
            // Fetched in a match too, although no hook is set there: MultiplayerOnSkillApply
            // compares the casting component with this one.
            _caster = Skills::SkillUtil::GetSkillCasterComponent(*owner);
            // In a match the skill-application event stands in for the cast event.
            SetHooks(PassiveSkillUtil::IsMultiplayer() ? None : CastSkill);
            break;
        case PassiveSkillTrigger::OnCastActiveSkill:
            _caster = Skills::SkillUtil::GetSkillCasterComponent(*owner);
            // This hook stays attached in a match as well, but OnCastActive forwards to OnCast,
            // which returns early there.
            SetHooks(CastActiveSkill);
            break;
        default: return false;
    }
    // Reached only by accepted triggers, so a refused skill prepares no visual.
    BakeGfx(_holder.HoT.Gfx);
    return true;
}

void HoTPassiveSkill::Release() {
    // Detaches while the component pointers are still set. With _caster null afterwards,
    // MultiplayerOnSkillApply also refuses any later call.
    DropComponents();
    SetHooks(None);
    _applicableEffectComponent = nullptr;
}

void HoTPassiveSkill::Apply() {
    if (_applicableEffectComponent == nullptr) return;
    ApplicableEffectManager::ApplyHot(Owner(), *_applicableEffectComponent, _holder.HoT);
}

void HoTPassiveSkill::OnHitTaken(Components::AliveEntityComponent*, Components::CombatantComponent*, const DamageResult& result) {
    // A hit that killed the owner starts no healing.
    if (!result.KilledReceiver) Apply();
}

void HoTPassiveSkill::OnCast(Components::ISkillCasterComponent*, Skills::ISkillComponent*) {
    if (PassiveSkillUtil::IsMultiplayer()) return;
    Apply();
}

void HoTPassiveSkill::MultiplayerOnSkillApply(Components::ISkillCasterComponent* caster, Skills::ISkillComponent* skill, int count) {
    if (caster == nullptr || caster->Entity() == nullptr || skill == nullptr) return;
    // Later applications of the same cast carry a non-zero count and are dropped, so one cast
    // heals once.
    if (count != 0 || caster != _caster || Owner() == nullptr) return;
    Skills::ISkillComponent* current = Skills::SkillUtil::GetCurrentSkill(*caster);
    Skills::ISkillComponent* last = Skills::SkillUtil::GetLastSkill(*caster);
    if (current == nullptr || last == nullptr) return;
    // Both skills must pass: a basic attack as either the current or the last skill blocks the
    // heal.
    if (Skills::SkillUtil::IsBasicAttackSkill(current) || Skills::SkillUtil::IsBasicAttackSkill(last)) return;
    // Setup fetches this component only for OnTakeDamage, so with the cast triggers it is looked
    // up at the first use and then kept.
    if (_alive == nullptr) {
        _alive = caster->Entity()->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    }
    if (_alive == nullptr) {
        auto* identity = Corvane::Util::Alias::Manager<Corvane::Util::IPlayerIdentity>().Get();
        if (identity != nullptr && identity->IsAdministrator()) HoTPassiveLog.Error("alive is null");
        return;
    }
    // Based on the default health, not the current one: 5 percent of a default of 2000 gives a
    // Heal of 100.
    _holder.HoT.Heal = MultiplayerPercent * _alive->Health.DefaultValue / 100.0f;
    Apply();
}

}  // namespace Corvane::Gameplay::Unit::Passives
