/*
 * Moves the caster through a leap driven by animation events. OnStartAnimation has to come first,
 * since it picks the landing point and facing; StartFlight then records the start and registers
 * for updates, and OnUpdate slides the unit along until Land puts it on the point. Damage hangs on
 * a separate event, so its moment is set by the animation and not by the landing.
 */
#include "units/npc/skills/JumpExplodeComponent.h"

#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillEventsIds;
using Skills::SkillUtil;

bool JumpExplodeComponent::Setup() {
    const bool ready = NpcAttackSkill::Setup();
    const Skills::SkillAnimationEvent* start = SkillUtil::GetEventFromAnimation(Definition.Cast.Animation, SkillEventsIds::OnStartApply());
    const Skills::SkillAnimationEvent* end = SkillUtil::GetEventFromAnimation(Definition.Cast.Animation, SkillEventsIds::OnEndApply());
    // Events at 0.3 and 0.8 give a flight of 0.5 seconds. If either is absent the duration is 0,
    // and StartFlight lands at once.
    _duration = start != nullptr && end != nullptr ? end->AnimationTime - start->AnimationTime : 0.0f;
    return ready;
}

void JumpExplodeComponent::OnAnimationEvent(int eventId) {
    if (_casterTransform == nullptr) return;
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        OnStartAnimation();
    } else if (eventId == SkillEventsIds::OnStartApply()) {
        StartFlight();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        OnApply();
    }
}

void JumpExplodeComponent::OnStartAnimation() {
    if (Platform::GameObject* gfx = Definition.Cast.Gfx.Get(); gfx != nullptr && INpcPresentation::Current != nullptr) {
        _gfxInstance = INpcPresentation::Current->PlayKeptGfxOnUnit(*gfx, *_casterTransform, 1.0f);
    }
    if (Definition.Cast.HasSfx && IUnitPresentation::Current != nullptr) IUnitPresentation::Current->PlaySound(Definition.Cast.Sfx, *_casterTransform);
    auto* combatant = _basicSkillDataWrapper.Combatant;
    IEntity* target = combatant != nullptr ? CombatUtil::GetCurrentTarget(*combatant) : nullptr;
    auto* targetWorld = target != nullptr ? target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent) : nullptr;
    // The landing point is fixed here, so a target that moves later is not followed. With no
    // target the unit leaps to where it stands.
    const Platform::Vector3 at = targetWorld != nullptr && targetWorld->Transform != nullptr ? targetWorld->Transform->Position() : _casterTransform->Position();
    _targetPosition = NpcSkillUtil::Flat(Movement::PathfindUtil::GetNearstPosition(at));
    const Platform::Vector3 own = _casterTransform->Position();
    // Height is left out so that the unit turns only around the vertical axis and does not tilt.
    const Platform::Vector3 direction(_targetPosition.x - own.x, 0.0f, _targetPosition.z - own.z);
    // A landing point under the unit keeps its facing.
    if (direction.sqrMagnitude() > 0.0f) _casterTransform->SetRotation(Platform::Quaternion::LookRotation(direction));
    // From the leap on, the target's death no longer ends the skill.
    if (combatant != nullptr) SkillUtil::UnregisterFromTargetDeath(*combatant, _basicSkillDataWrapper.OnTargetChangeDelegate);
}

void JumpExplodeComponent::StartFlight() {
    _startTime = Platform::Time::time();
    _initialPosition = _casterTransform->Position();
    // An animation whose two flight events coincide lands at once.
    if (_duration <= 0.0f) {
        Land();
        return;
    }
    if (!_registeredOnUpdate) GameLoop::GameLoopManager::RegisterUpdate(this);
}

void JumpExplodeComponent::OnUpdate() {
    if (_casterTransform == nullptr || !IsCasting()) return;
    // The fraction flown: started at 10.0 with a duration of 0.5, the time 10.2 gives 0.4.
    // StartFlight registers only for a duration above 0, so the division holds.
    const float f = (Platform::Time::time() - _startTime) / _duration;
    if (f >= 1.0f) {
        Land();
        return;
    }
    _casterTransform->SetPosition(Platform::Vector3::Lerp(_initialPosition, _targetPosition, f));
}

void JumpExplodeComponent::Land() {
    // The last update usually comes a little past the end, so the exact point is set here instead
    // of an interpolated one.
    if (_casterTransform != nullptr) _casterTransform->SetPosition(_targetPosition);
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
}

void JumpExplodeComponent::OnApply() {
    // The hit is centred on where the unit is at the event; an event timed before the landing
    // strikes around a point in mid-flight.
    NpcSkillUtil::DamageAround(Definition.Attack, _basicSkillDataWrapper, _targetSkillDataWrapper, _casterTransform->Position());
}

void JumpExplodeComponent::OnCastEnded() {
    // A cast cut short in flight stops here without Land, so the unit stays where the last update
    // put it.
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
    if (_gfxInstance != 0 && INpcPresentation::Current != nullptr) INpcPresentation::Current->StopGfx(_gfxInstance, false);
    _gfxInstance = 0;
}

}  // namespace Corvane::Gameplay::Unit::Npc
