/*
 * Walks a unit to a spot suited to the skill it could cast next. Cast copies that skill's position
 * chooser into the definition, finds a target and starts following; GetBestPosition then reads
 * both for each destination. A target change, cancelling or release goes through EndSkillCast,
 * which undoes what Cast began, while arrival changes nothing.
 */
#include "units/npc/movement/FollowTargetBasedOnSkillsComponent.h"

#include "platform/engine/Transform.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

bool FollowTargetBasedOnSkillsComponent::Setup() {
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    _eventlessSkillDataWrapper = SkillUtil::SetupEventlessSkillDataWrapper(
        *owner, Callbacks::Action<Components::CombatantComponent*>(this, &FollowTargetBasedOnSkillsComponent::OnTargetChange));
    NpcSkillUtil::SetupMovementSkillDataWrapper(_movementSkillDataWrapper, *owner,
                                                Callbacks::Action<>(this, &FollowTargetBasedOnSkillsComponent::OnReachTarget),
                                                [this] { return GetBestPosition(); });
    return true;
}

// The cast ends first, because EndSkillCast still needs the caster and combatant held by the
// wrapper released next.
void FollowTargetBasedOnSkillsComponent::Release() {
    EndSkillCast();
    SkillUtil::ReleaseEventlessSkillDataWrapper(_eventlessSkillDataWrapper);
    NpcSkillUtil::ReleaseMovementSkillDataWrapper(_movementSkillDataWrapper);
}

Skills::SkillPriority FollowTargetBasedOnSkillsComponent::CalculatePriority(Components::SkillCasterComponent&) {
    return SkillUtil::GetMinPriority(*this);
}

void FollowTargetBasedOnSkillsComponent::Cast() {
    IEntity* owner = Entity();
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    auto* caster = _eventlessSkillDataWrapper.SkillCaster;
    auto* world = _eventlessSkillDataWrapper.WorldEntity;
    if (owner == nullptr || combatant == nullptr || caster == nullptr || world == nullptr || world->Transform == nullptr) return;
    // Without a ready skill there is no chooser to walk by, so the cast gives up before it touches
    // the target.
    Skills::ISkillDefinition* next = SkillUtil::GetNextAvailableSkill(*caster);
    if (next == nullptr) return;
    // Written before following starts, since GetBestPosition reads it. It stays for the whole
    // walk, even if another skill becomes ready meanwhile.
    Definition.PositionChooserType = next->GetPositionChooserType();
    // The search uses the combatant's current range, while the destination uses the definition's
    // own Range and MinimumRange.
    if (!SkillUtil::FindNearestTarget(*owner, *combatant, world->Transform->Position(), combatant->Range.CurrentValue)) return;
    // Set only once a target is found, so the returns above leave nothing for EndSkillCast to
    // undo.
    _active = true;
    SkillUtil::StartAttackSkillCast(*this, *caster, *combatant, _eventlessSkillDataWrapper.OnTargetChangeDelegate);
    NpcSkillUtil::FollowTarget(_movementSkillDataWrapper);
}

// Follows the current target as it moves, because nothing is cached. With the target gone it
// answers the unit's own position.
Platform::Vector3 FollowTargetBasedOnSkillsComponent::GetBestPosition() {
    IEntity* owner = Entity();
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    IEntity* target = combatant != nullptr ? CombatUtil::GetCurrentTarget(*combatant) : nullptr;
    auto* world = _eventlessSkillDataWrapper.WorldEntity;
    if (owner == nullptr || target == nullptr) return world != nullptr && world->Transform != nullptr ? world->Transform->Position() : Platform::Vector3{};
    return SkillUtil::GetBestPositionToCast(*owner, *target, Definition.Range, Definition.MinimumRange, Definition.PositionChooserType);
}

void FollowTargetBasedOnSkillsComponent::EndSkillCast() {
    if (!_active) return;
    // Cleared first: dropping the target at the end may raise OnTargetChange, which calls this
    // method again and must find nothing to do.
    _active = false;
    SkillUtil::CancelEventlessSkillDataWrapper(_eventlessSkillDataWrapper);
    NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
    if (_eventlessSkillDataWrapper.SkillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_eventlessSkillDataWrapper.SkillCaster);
    if (_eventlessSkillDataWrapper.Combatant != nullptr) CombatUtil::SetCurrentTarget(*_eventlessSkillDataWrapper.Combatant, nullptr);
}

}  // namespace Corvane::Gameplay::Unit::Npc
