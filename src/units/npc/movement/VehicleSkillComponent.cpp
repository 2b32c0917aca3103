/*
 * Drives a unit towards its nearest target. Setup fills the two wrappers with the unit's
 * components and handlers; Cast picks a target, marks the drive active and starts following, and
 * GetBestPosition answers where to stand. Arrival, a target change, a cancel and Release all run
 * into EndSkillCast, which undoes what Cast began.
 */
#include "units/npc/movement/VehicleSkillComponent.h"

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

bool VehicleSkillComponent::Setup() {
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    // The handlers here and below are bound to this object, so it must stay at the same address
    // until Release.
    _eventlessSkillDataWrapper = SkillUtil::SetupEventlessSkillDataWrapper(
        *owner, Callbacks::Action<Components::CombatantComponent*>(this, &VehicleSkillComponent::OnTargetChange));
    NpcSkillUtil::SetupMovementSkillDataWrapper(_movementSkillDataWrapper, *owner, Callbacks::Action<>(this, &VehicleSkillComponent::OnReachTarget),
                                                [this] { return GetBestPosition(); });
    auto* world = _eventlessSkillDataWrapper.WorldEntity;
    _casterTransform = world != nullptr ? world->Transform : nullptr;
    return true;
}

void VehicleSkillComponent::Release() {
    // Comes first because ending the cast needs the caster and combatant held by the wrappers
    // released below.
    EndSkillCast();
    SkillUtil::ReleaseEventlessSkillDataWrapper(_eventlessSkillDataWrapper);
    NpcSkillUtil::ReleaseMovementSkillDataWrapper(_movementSkillDataWrapper);
    _casterTransform = nullptr;
}

Skills::SkillPriority VehicleSkillComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    return SkillUtil::GetDefaultPriority(caster, *this);
}

float VehicleSkillComponent::EffectiveRange() const {
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    return combatant != nullptr ? combatant->Range.CurrentValue : 0.0f;
}

void VehicleSkillComponent::Cast() {
    IEntity* owner = Entity();
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    auto* caster = _eventlessSkillDataWrapper.SkillCaster;
    if (owner == nullptr || combatant == nullptr || caster == nullptr || _casterTransform == nullptr) return;
    // With no target in range the cast is dropped before the skill is marked active, so
    // EndSkillCast has nothing to undo.
    if (!SkillUtil::FindNearestTarget(*owner, *combatant, _casterTransform->Position(), combatant->Range.CurrentValue)) return;
    // Set before the calls below: an arrival or target change raised while they run could not end
    // the cast with the flag still false.
    _active = true;
    SkillUtil::StartSkillCast(*this, *caster);
    SkillUtil::RegisterToTargetDeath(*combatant, _eventlessSkillDataWrapper.OnTargetChangeDelegate);
    NpcSkillUtil::FollowTarget(_movementSkillDataWrapper);
}

Platform::Vector3 VehicleSkillComponent::GetBestPosition() {
    IEntity* owner = Entity();
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    IEntity* target = combatant != nullptr ? CombatUtil::GetCurrentTarget(*combatant) : nullptr;
    // Without a target the unit is told to stand where it already is; the zero vector is returned
    // just when there is no transform either.
    if (owner == nullptr || target == nullptr) return _casterTransform != nullptr ? _casterTransform->Position() : Platform::Vector3{};
    return SkillUtil::GetBestPositionToCast(*owner, *target, Definition.MaxDistance, Definition.MinDistance,
                                            Definition.BasicDefition.PositionChooserType);
}

void VehicleSkillComponent::EndSkillCast() {
    if (!_active) return;
    // Cleared before the clean-up, so that a handler raised by it, for example by the target
    // change at the end, returns at the guard above.
    _active = false;
    if (_eventlessSkillDataWrapper.SkillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_eventlessSkillDataWrapper.SkillCaster);
    SkillUtil::CancelEventlessSkillDataWrapper(_eventlessSkillDataWrapper);
    NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
    // The drive keeps no target after it ends; the next Cast searches again from the unit's new
    // position.
    if (_eventlessSkillDataWrapper.Combatant != nullptr) CombatUtil::SetCurrentTarget(*_eventlessSkillDataWrapper.Combatant, nullptr);
}

}  // namespace Corvane::Gameplay::Unit::Npc
