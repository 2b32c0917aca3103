/*
 * Makes a frightened unit run, in the form of a skill without animation events. IsAvailable opens
 * it while the Feared status holds; Cast picks the nearest target, marks the run with _running and
 * starts the follower, which gets its destination from GetBestPosition. EndSkillCast closes the
 * run and cancels what Cast started. Setup fills the component pointers that the other methods
 * read, and Release clears them.
 */
#include "pvp/skills/FearedBehaviour.h"

#include "platform/engine/Transform.h"
#include "pvp/match/MultiplayerPositionUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Skills::SkillUtil;
using Npc::NpcSkillUtil;

namespace {
// An enemy without a transform counts as standing at the world's origin.
Platform::Vector3 FearedFromPosition(IEntity& enemy) {
    auto* world = enemy.GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    return world != nullptr && world->Transform != nullptr ? world->Transform->Position() : Platform::Vector3{};
}
}  // namespace

bool FearedBehaviour::Setup() {
    IEntity* owner = Entity();
    // A missing owner does not fail the setup; Cast looks for the owner again and starts nothing
    // without one.
    if (owner == nullptr) return true;
    _eventlessSkillDataWrapper =
        SkillUtil::SetupEventlessSkillDataWrapper(*owner, Gameplay::Callbacks::Action<Components::CombatantComponent*>(this, &FearedBehaviour::OnTargetChange));
    NpcSkillUtil::SetupMovementSkillDataWrapper(_movementSkillDataWrapper, *owner, Gameplay::Callbacks::Action<>(this, &FearedBehaviour::OnReachTarget),
                                                [this] { return GetBestPosition(); });
    auto* world = owner->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    _casterTransform = world != nullptr ? world->Transform : nullptr;
    _applicableEffectComponent = owner->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
    status = _eventlessSkillDataWrapper.StatusComponent;
    return true;
}

void FearedBehaviour::Release() {
    // A run under way ends first, and the follower goes with the wrappers: the follower manager would
    // otherwise keep asking a released behaviour where to run.
    if (_running) EndSkillCast();
    NpcSkillUtil::ReleaseMovementSkillDataWrapper(_movementSkillDataWrapper);
    SkillUtil::ReleaseEventlessSkillDataWrapper(_eventlessSkillDataWrapper);
    _casterTransform = nullptr;
    _applicableEffectComponent = nullptr;
    // With status gone, IsAvailable answers false until another Setup.
    status = nullptr;
}

bool FearedBehaviour::IsAvailable() { return status != nullptr && StatusUtil::HasStatus(*status, EntityStatus::Feared); }

Skills::SkillPriority FearedBehaviour::CalculatePriority(Components::SkillCasterComponent&) { return SkillUtil::GetMaxPriority(*this); }

void FearedBehaviour::Cast() {
    _canBeCancelled = true;
    IEntity* owner = Entity();
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    auto* caster = _eventlessSkillDataWrapper.SkillCaster;
    if (owner == nullptr || combatant == nullptr || caster == nullptr || _casterTransform == nullptr) return;
    // With no target in range the run does not begin and _running is not raised, so a later
    // EndSkillCast has nothing to undo.
    if (!SkillUtil::FindNearestTarget(*owner, *combatant, _casterTransform->Position(), combatant->Range.CurrentValue)) return;
    // Raised before the start, because EndSkillCast cancels nothing while it is down.
    _running = true;
    SkillUtil::StartAttackSkillCast(*this, *caster, *combatant, _eventlessSkillDataWrapper.OnTargetChangeDelegate);
    NpcSkillUtil::FollowTarget(_movementSkillDataWrapper);
}

// Without a target the unit stays where it is. A hexed unit gets a flight position worked out from
// its own place and the feared enemy's; otherwise the usual cast position search runs, with the
// combatant's range and a minimum of 0.
Platform::Vector3 FearedBehaviour::GetBestPosition() {
    IEntity* owner = Entity();
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    IEntity* target = combatant != nullptr ? CombatUtil::GetCurrentTarget(*combatant) : nullptr;
    const Platform::Vector3 own = _casterTransform != nullptr ? _casterTransform->Position() : Platform::Vector3{};
    if (owner == nullptr || target == nullptr) return own;
    if (_applicableEffectComponent != nullptr && _applicableEffectComponent->CurrentHex != nullptr) {
        const float fromCentre = Platform::Vector3::Distance(Platform::Vector3{}, own);
        // The range of the flight depends on the distance from the world's origin. With
        // HexCentreDistance at 10, a unit at (6, 0, 8) is exactly 10 away and already uses
        // HexRangeFarOut, as the comparison is strict.
        const float range = fromCentre < HexCentreDistance ? HexRangeNearCentre : HexRangeFarOut;
        return MultiplayerPositionUtil::GetHexFlightPosition(own, FearedFromPosition(*target), range, HexMinimumRange);
    }
    return SkillUtil::GetBestPositionToCast(*owner, *target, combatant->Range.CurrentValue, 0.0f, Skills::SkillCastPositionChooserType::MaxRange);
}

void FearedBehaviour::EndSkillCast() {
    _canBeCancelled = true;
    if (!_running) return;
    // Lowered before the clean-up, so that a call from there back into this method finds no run to
    // end.
    _running = false;
    SkillUtil::CancelEventlessSkillDataWrapper(_eventlessSkillDataWrapper);
    NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
    auto* caster = _eventlessSkillDataWrapper.SkillCaster;
    if (caster != nullptr) SkillUtil::FinilizeSkillCast(*this, *caster);
    // Clears the target, so the unit does not carry the feared enemy over into its next skill.
    if (_eventlessSkillDataWrapper.Combatant != nullptr) CombatUtil::SetCurrentTarget(*_eventlessSkillDataWrapper.Combatant, nullptr);
}

}  // namespace Corvane::Multiplayer
