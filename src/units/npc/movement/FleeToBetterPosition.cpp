/*
 * Sends a unit that has recently lost enough health toward an ally of a wanted role.
 * CalculatePriority and Cast each search for that ally, Cast makes it the current target unless a
 * target is forced, and GetBestPosition turns the current target into a destination for the
 * movement wrapper. Arrival, a target change, cancelling and release all lead to EndSkillCast.
 */
#include "units/npc/movement/FleeToBetterPosition.h"

#include "platform/engine/Transform.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

bool FleeToBetterPosition::Setup() {
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    NpcSkillUtil::SetupMovementSkillDataWrapper(_movementSkillDataWrapper, *owner, Callbacks::Action<>(this, &FleeToBetterPosition::OnReachTarget),
                                                [this] { return GetBestPosition(); });
    // The int callback does nothing; the other two hooks both end the run.
    _basicSkillDataWrapper = SkillUtil::SetupBasicSkillDataWrapper(
        *owner, [](int) {}, [this] { EndSkillCast(); },
        Callbacks::Action<Components::CombatantComponent*>(this, &FleeToBetterPosition::OnTargetChange));
    return true;
}

void FleeToBetterPosition::Release() {
    // Both wrappers go: the basic one holds handlers bound to this skill.
    EndSkillCast();
    NpcSkillUtil::ReleaseMovementSkillDataWrapper(_movementSkillDataWrapper);
    SkillUtil::ReleaseBasicSkillDataWrapper(_basicSkillDataWrapper);
}

// Searches afresh on each call, so an ally found while choosing may be gone by the cast, which
// then returns without moving.
IEntity* FleeToBetterPosition::FindAlly() {
    IEntity* owner = Entity();
    auto* world = _basicSkillDataWrapper.WorldEntity;
    if (owner == nullptr || world == nullptr || world->Transform == nullptr) return nullptr;
    return SkillUtil::GetNearestAllyWithBehaviour(*owner, Definition.GoCloserTo, world->Transform->Position(), Definition.RangeToLook);
}

Skills::SkillPriority FleeToBetterPosition::CalculatePriority(Components::SkillCasterComponent& caster) {
    auto* attributes = _basicSkillDataWrapper.AttributeComponent;
    const Attribute* health = attributes != nullptr ? attributes->Health : nullptr;
    // DeltaChange is negative for a loss, hence the sign flip. With a DefaultValue of 500 the
    // limit is 50: a change of -60 passes, exactly -50 does not. The ally search comes last, so it
    // runs only for a unit hurt enough.
    if (health != nullptr && -health->DeltaChange > health->DefaultValue * 0.1f && FindAlly() != nullptr) {
        return SkillUtil::GetMaxPriority(*this);
    }
    return SkillUtil::GetDefaultPriority(caster, *this);
}

void FleeToBetterPosition::Cast() {
    _canBeCanceled = false;
    auto* combatant = _basicSkillDataWrapper.Combatant;
    if (combatant == nullptr) return;
    IEntity* ally = FindAlly();
    if (ally == nullptr) return;
    // The target is set before the follow begins, since OnTargetChange ends a run and would stop
    // one already started. A forced target stays, and the destination is then worked out from it.
    if (!CombatUtil::HasForcedTarget(*combatant)) CombatUtil::SetCurrentTarget(*combatant, ally);
    _following = true;
    NpcSkillUtil::FollowTarget(_movementSkillDataWrapper);
}

// Reads the target afresh for each request. With no target it answers the unit's own position, or
// a default vector if that is unknown too.
Platform::Vector3 FleeToBetterPosition::GetBestPosition() {
    IEntity* owner = Entity();
    IEntity* target = _basicSkillDataWrapper.Combatant != nullptr ? CombatUtil::GetCurrentTarget(*_basicSkillDataWrapper.Combatant) : nullptr;
    auto* world = _basicSkillDataWrapper.WorldEntity;
    if (owner == nullptr || target == nullptr) return world != nullptr && world->Transform != nullptr ? world->Transform->Position() : Platform::Vector3{};
    return SkillUtil::GetBestPositionToCast(*owner, *target, Definition.RangeToLook, Definition.MinimumRange, Definition.PositionChooser);
}

// Neither this nor EndSkillCast clears the target that Cast set.
void FleeToBetterPosition::OnReachTarget() {
    NpcSkillUtil::StopFollowingTarget(_movementSkillDataWrapper);
    if (_basicSkillDataWrapper.Combatant != nullptr) {
        SkillUtil::UnregisterFromTargetDeath(*_basicSkillDataWrapper.Combatant, _basicSkillDataWrapper.OnTargetChangeDelegate);
    }
    EndSkillCast();
}

// Has no guard on _following, so the movement wrapper is also cancelled when no run is under way,
// for instance on release.
void FleeToBetterPosition::EndSkillCast() {
    // The flee stays uncancellable once cast, as its unit's controller expects.
    _following = false;
    NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
}

}  // namespace Corvane::Gameplay::Unit::Npc
