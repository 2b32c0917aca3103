/*
 * Runs a leap attack that is driven by animation events. Cast picks the nearest target and stores
 * where it stands; the events then arrive in OnAnimationEvent, which plays the effect, starts the
 * flight and deals the damage. During the flight the frame loop calls OnUpdate, which moves the
 * caster in a straight line by elapsed time. The end of a cast and a cancel both finish in
 * Finilize, which leaves the loop. Setup has to come first, because it fills the wrappers, the
 * caster's transform and the flight duration that the later steps read.
 */
#include "units/npc/encounters/evilboss/skills/JumpExplodeComponent.h"

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Encounters::SpecialProjectileFromAbove {

using Skills::SkillEventsIds;
using Skills::SkillUtil;

namespace {

// The leap keeps its course whatever becomes of its target.
void IgnoreTargetChange(Components::CombatantComponent*) {}

}  // namespace

bool JumpExplodeComponent::Setup() {
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    // Both lambdas capture this, so they must not be called once the component is gone; Release
    // therefore cancels a running cast before it releases the wrapper.
    _basicSkillDataWrapper = SkillUtil::SetupBasicSkillDataWrapper(
        *owner, [this](int id) { OnAnimationEvent(id); }, [this] { Finilize(); },
        Callbacks::Action<Components::CombatantComponent*>(&IgnoreTargetChange));
    _targetSkillDataWrapper = SkillUtil::SetupTargetSkillDataWrapper(TargetQueryCapacity);
    Npc::NpcSkillUtil::SetupMovementSkillDataWrapper(_movementSkillDataWrapper, *owner, {}, nullptr);
    _casterTransform = _basicSkillDataWrapper.WorldEntity != nullptr ? _basicSkillDataWrapper.WorldEntity->Transform : nullptr;
    if (_basicSkillDataWrapper.WorldEntity != nullptr) {
        SkillUtil::ScaleAttackRange(*_basicSkillDataWrapper.WorldEntity, Definition.AttackDefinition.Range, Definition.AttackDefinition.Radius);
    }
    const auto* start = SkillUtil::GetEventFromAnimation(Definition.CastDefinition.Animation, SkillEventsIds::OnStartApply());
    const auto* end = SkillUtil::GetEventFromAnimation(Definition.CastDefinition.Animation, SkillEventsIds::OnEndApply());
    // With OnStartApply at 0.4 and OnEndApply at 1.1 the flight takes 0.7 seconds. If either event
    // is absent from the animation the duration is 0, and StartFlight then lands the caster in one
    // step.
    _duration = start != nullptr && end != nullptr ? end->AnimationTime - start->AnimationTime : 0.0f;
    // A missing combatant or transform does not fail Setup; Cast checks for both before it starts
    // anything.
    return _basicSkillDataWrapper.SkillCaster != nullptr && _targetSkillDataWrapper.UnitsInAreaResult != nullptr;
}

void JumpExplodeComponent::Release() {
    // The cast's timeline must not outlive the skill it calls back.
    if (_casting) SkillUtil::CancelBasicSkillDataWrapper(_basicSkillDataWrapper, 1.0f);
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
    // A handle of 0 means that no effect is held. The stop has to come before the handle is
    // cleared on the next line.
    if (_gfxInstance != 0 && Npc::INpcPresentation::Current != nullptr) Npc::INpcPresentation::Current->StopGfx(_gfxInstance, false);
    _gfxInstance = 0;
    _casting = false;
    SkillUtil::ReleaseBasicSkillDataWrapper(_basicSkillDataWrapper);
    SkillUtil::ReleaseTargetSkillDataWrapper(_targetSkillDataWrapper);
    Npc::NpcSkillUtil::ReleaseMovementSkillDataWrapper(_movementSkillDataWrapper);
    Definition.Release();
    _casterTransform = nullptr;
}

Skills::SkillPriority JumpExplodeComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    return SkillUtil::GetDefaultPriority(caster, *this);
}

float JumpExplodeComponent::EffectiveRange() const {
    // Read from the combatant at each call, and the same value Cast searches with, so the reported
    // range and the real one agree.
    return _basicSkillDataWrapper.Combatant != nullptr ? _basicSkillDataWrapper.Combatant->Range.CurrentValue : 0.0f;
}

void JumpExplodeComponent::Bake() { Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.CastDefinition.Gfx.Get(), 1); }

void JumpExplodeComponent::Cast() {
    IEntity* owner = Entity();
    auto* caster = _basicSkillDataWrapper.SkillCaster;
    auto* combatant = _basicSkillDataWrapper.Combatant;
    // Stays false until the OnCanMove event or Finilize sets it.
    _canBeCanceled = false;
    if (owner == nullptr || caster == nullptr || combatant == nullptr || _casterTransform == nullptr) return;
    if (!SkillUtil::FindNearestTarget(*owner, *combatant, _casterTransform->Position(), combatant->Range.CurrentValue)) return;
    IEntity* target = CombatUtil::GetCurrentTarget(*combatant);
    if (target == nullptr) return;
    // Set only after the early returns, so Finilize and Release act on a cast that really began
    // and not on one that found no target.
    _casting = true;
    SkillUtil::StartAttackSkillCast(*this, *caster, *combatant, _basicSkillDataWrapper.OnTargetChangeDelegate);
    // The animation plays at speed 1.0, so the time between its events is the flight time
    // unchanged. Another speed would need the same factor here, or the flight would no longer end
    // on OnEndApply.
    _scaledDuration = _duration;
    SkillUtil::PlaySkillAnimation(_basicSkillDataWrapper, Definition.CastDefinition.Animation, 1.0f);
    if (_movementSkillDataWrapper.MovementComponent != nullptr) MovementUtil::StopMovement(*_movementSkillDataWrapper.MovementComponent);
    SkillUtil::StartSkillCooldown(*caster, 1.0f, *this);
    // Where the target stands now: a target that moves meanwhile is missed.
    if (Platform::Transform* aim = Npc::NpcSkillUtil::TransformToShootAt(*target)) _targetPosition = aim->Position();
}

void JumpExplodeComponent::OnAnimationEvent(int eventId) {
    if (_casterTransform == nullptr) return;
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        if (Platform::GameObject* gfx = Definition.CastDefinition.Gfx.Get(); gfx != nullptr && Npc::INpcPresentation::Current != nullptr) {
            // The handle is kept so that CancelCast and Release can stop the effect early.
            _gfxInstance = Npc::INpcPresentation::Current->PlayKeptGfxOnUnit(*gfx, *_casterTransform, 1.0f);
        }
    } else if (eventId == SkillEventsIds::OnStartApply()) {
        StartFlight();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        // A copy: the definition's own options stay as authored.
        Npc::OffensiveSkillDefinitionWrapper attack = Definition.AttackDefinition;
        // The hit is centred on where the caster is at this moment, not on _targetPosition, so an
        // OnSkillApply placed in mid-flight would strike below the flight path's current point.
        Npc::NpcSkillUtil::DamageAround(attack, _basicSkillDataWrapper, _targetSkillDataWrapper, _casterTransform->Position());
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _canBeCanceled = true;
    }
}

void JumpExplodeComponent::StartFlight() {
    if (_movementSkillDataWrapper.MovementComponent != nullptr) MovementUtil::StopMovement(*_movementSkillDataWrapper.MovementComponent);
    // Time and position are taken together as the t = 0 end of the flight; OnUpdate derives every
    // later position from them instead of adding up steps.
    _startTime = Platform::Time::time();
    _initialPosition = _casterTransform->Position();
    // Snapped once, before the first move, so the end point of the interpolation stays fixed for
    // the whole flight.
    if (Movement::PathfindUtil::IsSetUp()) _targetPosition = Movement::PathfindUtil::GetNearstPosition(_targetPosition);
    // An animation whose two flight events coincide lands at once.
    if (_scaledDuration <= 0.0f) {
        _casterTransform->SetPosition(_targetPosition);
        return;
    }
    if (!_registeredOnUpdate) GameLoop::GameLoopManager::RegisterUpdate(this);
}

void JumpExplodeComponent::OnUpdate() {
    if (_casterTransform == nullptr || _scaledDuration <= 0.0f) return;
    // A flight begun at 10.0 with a duration of 0.8 gives t = 0.25 at 10.2, a quarter of the way.
    // The check above keeps a zero duration out of this division.
    const float t = (Platform::Time::time() - _startTime) / _scaledDuration;
    if (t <= 1.0f) {
        _casterTransform->SetPosition(Platform::Vector3::Lerp(_initialPosition, _targetPosition, t));
    } else if (_casterTransform->Position() != _targetPosition) {
        // The last frame of the flight may step past t = 1: the leap ends on its landing point.
        _casterTransform->SetPosition(_targetPosition);
    }
}

void JumpExplodeComponent::Finilize() {
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
    _canBeCanceled = true;
    // Only forgets the handle: on a normal end the effect is not stopped here. A cancel has to
    // stop it before this point.
    _gfxInstance = 0;
    // Finilize can be reached again after a cast has ended; this check lets FinilizeSkillCast run
    // once per started cast.
    if (!_casting) return;
    _casting = false;
    if (auto* caster = _basicSkillDataWrapper.SkillCaster) SkillUtil::FinilizeSkillCast(*this, *caster);
}

void JumpExplodeComponent::CancelCast() {
    SkillUtil::CancelBasicSkillDataWrapper(_basicSkillDataWrapper, 1.0f);
    // Must precede Finilize, which sets the handle to 0 and would leave nothing to stop.
    if (_gfxInstance != 0 && Npc::INpcPresentation::Current != nullptr) Npc::INpcPresentation::Current->StopGfx(_gfxInstance, false);
    Finilize();
}

}  // namespace Corvane::Gameplay::Unit::Encounters::SpecialProjectileFromAbove
