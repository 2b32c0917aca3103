/*
 * Offers the summon only while someone needs a heal, and picks whom the caster walks to.
 * CalculatePriority stores its search result in _hasTargetToHeal, and EffectiveRange reads that
 * record instead of searching again. FindTarget does search again, because the need may have
 * passed since the priority was worked out.
 */
#include "units/npc/skills/SummonHealingEntityComponent.h"

#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

bool SummonHealingEntityComponent::Setup() {
    const bool ready = SummonEntityComponent::Setup();
    // The summoned totem takes the caster's side through its spawn options.
    Definition.SpawnPoint.Options.OverrideTeam = true;
    return ready;
}

Skills::SkillPriority SummonHealingEntityComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    auto* combatant = _basicSkillDataWrapper.Combatant;
    auto* unit = _basicSkillDataWrapper.Unit;
    // The null checks must stay first, since the forced-target test dereferences both pointers.
    if (combatant == nullptr || unit == nullptr || NpcSkillUtil::ForcedTargetRefusesHeal(*combatant, *unit)) return SkillUtil::GetMinPriority(*this);
    _hasTargetToHeal = AliveUtil::HasAnyoneToHeal(*unit);
    return _hasTargetToHeal ? SkillUtil::GetDefaultPriority(caster, *this) : SkillUtil::GetMinPriority(*this);
}

float SummonHealingEntityComponent::EffectiveRange() const {
    return _hasTargetToHeal ? SummonEntityComponent::EffectiveRange() : Skills::SkillPriority::MinPriority;
}

bool SummonHealingEntityComponent::FindTarget(IEntity&, Components::CombatantComponent& combatant, Platform::Vector3 position, float) {
    auto* unit = _basicSkillDataWrapper.Unit;
    if (unit == nullptr || !AliveUtil::HasAnyoneToHeal(*unit)) return false;
    // A forced target is never replaced here: the answer is only whether it accepts the heal, and
    // the best-unit choice below is skipped.
    if (CombatUtil::HasForcedTarget(combatant)) return !NpcSkillUtil::ForcedTargetRefusesHeal(combatant, *unit);
    Components::AliveEntityComponent* best = AliveUtil::ChooseBestUnitToHeal(*unit, position, unit->GetTeam());
    if (best == nullptr || best->Entity() == nullptr) return false;
    // Reached only without a forced target, so this cannot compete with one.
    CombatUtil::SetCurrentTarget(combatant, best->Entity());
    return true;
}

}  // namespace Corvane::Gameplay::Unit::Npc
