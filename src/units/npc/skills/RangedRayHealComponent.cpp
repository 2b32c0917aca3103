/*
 * Chooses an ally in need and heals it by Healing.Amount on each tick of a channelled ray.
 * CalculatePriority stores in _hasTargetToHeal whether anyone needs a heal, and EffectiveRange
 * reads that flag instead of asking again. Cast makes its own check before StartApproach, and the
 * two channel hooks keep the ally's CurrentHealers count around the ticks.
 */
#include "units/npc/skills/RangedRayHealComponent.h"

#include "platform/engine/Transform.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/DummyReferenceType.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

Skills::SkillPriority RangedRayHealComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    auto* unit = _eventlessSkillDataWrapper.Unit;
    if (combatant == nullptr || unit == nullptr) return SkillUtil::GetMinPriority(*this);
    if (NpcSkillUtil::ForcedTargetRefusesHeal(*combatant, *unit)) return SkillUtil::GetMinPriority(*this);
    _hasTargetToHeal = AliveUtil::HasAnyoneToHeal(*unit);
    return _hasTargetToHeal ? SkillUtil::GetDefaultPriority(caster, *this) : SkillUtil::GetMinPriority(*this);
}

float RangedRayHealComponent::EffectiveRange() const {
    // The flag starts out false, so before a priority pass has found someone to heal this returns
    // the MinPriority constant, not the unit's range.
    if (!_hasTargetToHeal || _eventlessSkillDataWrapper.Combatant == nullptr) return Skills::SkillPriority::MinPriority;
    return _eventlessSkillDataWrapper.Combatant->Range.CurrentValue;
}

void RangedRayHealComponent::Cast() {
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    auto* unit = _eventlessSkillDataWrapper.Unit;
    if (combatant == nullptr || unit == nullptr || _casterTransform == nullptr || _eventlessSkillDataWrapper.SkillCaster == nullptr) return;
    // A forced target is either accepted for the heal or ends the cast here; it is not swapped for
    // an ally that scores better.
    if (CombatUtil::HasForcedTarget(*combatant)) {
        if (NpcSkillUtil::ForcedTargetRefusesHeal(*combatant, *unit)) return;
    } else {
        if (!AliveUtil::HasAnyoneToHeal(*unit)) return;
        Components::AliveEntityComponent* best = AliveUtil::ChooseBestUnitToHeal(*unit, _casterTransform->Position(), unit->GetTeam());
        if (best == nullptr || best->Entity() == nullptr) return;
        // The choice is stored as the combatant's current target before the approach starts, in
        // the same place where a forced target would already stand.
        CombatUtil::SetCurrentTarget(*combatant, best->Entity());
    }
    StartApproach();
}

void RangedRayHealComponent::OnChannelStarted() {
    if (CurrentTargetAlive() != nullptr) ++CurrentTargetAlive()->CurrentHealers;
}

void RangedRayHealComponent::OnChannelEnded() {
    // Takes back the increment made in OnChannelStarted; the test above zero keeps the count from
    // turning negative.
    if (CurrentTargetAlive() != nullptr && CurrentTargetAlive()->CurrentHealers > 0) --CurrentTargetAlive()->CurrentHealers;
}

void RangedRayHealComponent::ApplyTick() {
    if (CurrentTargetAlive() == nullptr || CurrentTargetAlive()->Entity() == nullptr) return;
    // The owner is passed on as the healer, so a tick without an owner heals nothing.
    if (IEntity* owner = Entity()) AliveUtil::DoHeal(*owner, *CurrentTargetAlive(), Definition.Healing.Amount);
}

}  // namespace Corvane::Gameplay::Unit::Npc
