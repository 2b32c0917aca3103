/*
 * Drives an attack that walks to a target, plays an animation and acts on that animation's events.
 * Setup wires the callbacks, Cast finds a target and starts following it, and OnReachTarget stops
 * the walk, plays the animation and starts the cooldown. OnAnimationEvent then plays the effect
 * and sound or calls OnApply, and EndSkillCast undoes the cast. The kind of attack enters through
 * calls such as CastWrapper, OnApply, ApproachRange and TurnsToTarget. _casting guards the whole
 * sequence: arrivals without a cast are ignored, and a cast ends once.
 */
#include "units/npc/skills/NpcAttackSkill.h"

#include <span>

#include "core/pools/scene/ScenePool.h"
#include "units/core/entities/SoundComponent.h"
#include "units/core/rules/IUnitPresentation.h"

#include "platform/engine/Transform.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;


bool NpcAttackSkill::Setup() {
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    _canBeCanceled = true;
    Platform::GameObject* gfx = CastWrapper().Gfx.Get();
    // Decided once per Setup, so a later quality change counts from the next Setup. Kinds that
    // skip the check, and a game without a presentation, keep the effect.
    _playGfx = gfx != nullptr && (!ChecksGfxQuality() || INpcPresentation::Current == nullptr ||
                                  INpcPresentation::Current->CanPlayAtCurrentQuality(*gfx));
    _basicSkillDataWrapper = SkillUtil::SetupBasicSkillDataWrapper(
        *owner, [this](int id) { OnAnimationEvent(id); }, [this] { OnAnimationFinished(); },
        Callbacks::Action<Components::CombatantComponent*>(this, &NpcAttackSkill::OnTargetChange));
    NpcSkillUtil::SetupMovementSkillDataWrapper(
        _movementSkillDataWrapper, *owner, Callbacks::Action<>(this, &NpcAttackSkill::OnReachTarget), [this] { return GetBestPosition(); });
    // A result buffer kept by an earlier Release is used again instead of setting up a new one. It
    // still holds the last use's query, units and scores, so each is reset before it is handed
    // over.
    if (_spareTargets != nullptr) {
        Queries::QueryResult<IEntity*>& kept = *_spareTargets;
        kept.Id = 0;
        kept.Executer = nullptr;
        kept.Data.Clear();
        kept.StopQuery = false;
        kept.MaxScore = 0.0f;
        kept.MinScore = 0.0f;
        _targetSkillDataWrapper.UnitsInAreaResult = std::move(_spareTargets);
    } else {
        _targetSkillDataWrapper = SkillUtil::SetupTargetSkillDataWrapper(TargetQueryCapacity);
    }
    _casterTransform = _basicSkillDataWrapper.WorldEntity != nullptr ? _basicSkillDataWrapper.WorldEntity->Transform : nullptr;
    SetAttackSpeed();
    // Only these three are required. Without a transform Setup can still succeed, but Cast returns
    // early and animation events are ignored.
    return _basicSkillDataWrapper.Combatant != nullptr && _basicSkillDataWrapper.SkillCaster != nullptr &&
           _basicSkillDataWrapper.AnimationComponent != nullptr;
}

void NpcAttackSkill::Release() {
    // Must come first, since ending the cast still works through the wrappers released below.
    if (_casting) EndSkillCast();
    SkillUtil::ReleaseBasicSkillDataWrapper(_basicSkillDataWrapper);
    NpcSkillUtil::ReleaseMovementSkillDataWrapper(_movementSkillDataWrapper);
    // Moved out before the wrapper is released, so that the buffer outlives it and the next Setup
    // can take it back.
    if (_targetSkillDataWrapper.UnitsInAreaResult != nullptr) _spareTargets = std::move(_targetSkillDataWrapper.UnitsInAreaResult);
    SkillUtil::ReleaseTargetSkillDataWrapper(_targetSkillDataWrapper);
    ReleaseDefinition();
    _casterTransform = nullptr;
}

void NpcAttackSkill::Bake() {
    Pool::Scene::ScenePool::AddGFXToBeBaked(CastWrapper().Gfx.Get(), 1);
}

void NpcAttackSkill::BakeAnimationEvents(const Platform::Animator& animator) {
    Skills::SkillAnimation& animation = CastWrapper().Animation;
    // Events already present mean the animation was baked before, so repeated calls do no further
    // work.
    if (animation.Events != nullptr) return;
    SkillUtil::BakeSkillAnimations(animator, std::span(&animation, 1));
}

void NpcAttackSkill::SetAttackSpeed() {
    _attackSpeed = NpcSkillUtil::GetAttackSpeed(_basicSkillDataWrapper.AttributeComponent, _basicSkillDataWrapper.Unit,
                                                _basicSkillDataWrapper.StatusComponent);
}

Skills::SkillPriority NpcAttackSkill::CalculatePriority(Components::SkillCasterComponent& caster) {
    return SkillUtil::GetDefaultPriority(caster, *this);
}

// The same value Cast searches with, so the reported range and the target search agree; 0 without
// a combatant.
float NpcAttackSkill::EffectiveRange() const {
    return _basicSkillDataWrapper.Combatant != nullptr ? _basicSkillDataWrapper.Combatant->Range.CurrentValue : 0.0f;
}

void NpcAttackSkill::Cast() {
    _canBeCanceled = true;
    IEntity* owner = Entity();
    auto* combatant = _basicSkillDataWrapper.Combatant;
    // BeginAttackCast dereferences the caster and the combatant unchecked, so a cast without them
    // has to stop here.
    if (owner == nullptr || combatant == nullptr || _casterTransform == nullptr || _basicSkillDataWrapper.SkillCaster == nullptr) return;
    // Nothing has been started yet, so a failed search leaves no cast to undo.
    if (!FindTarget(*owner, *combatant, _casterTransform->Position(), combatant->Range.CurrentValue)) return;
    BeginAttackCast();
    NpcSkillUtil::FollowTarget(_movementSkillDataWrapper);
}

void NpcAttackSkill::BeginAttackCast() {
    // Set before the cast is announced, so that an end requested from within that call is not
    // turned away by EndSkillCast.
    _casting = true;
    SkillUtil::StartAttackSkillCast(*this, *_basicSkillDataWrapper.SkillCaster, *_basicSkillDataWrapper.Combatant,
                                    _basicSkillDataWrapper.OnTargetChangeDelegate);
}

bool NpcAttackSkill::FindTarget(IEntity& owner, Components::CombatantComponent& combatant, Platform::Vector3 position, float range) {
    return SkillUtil::FindNearestTarget(owner, combatant, position, range);
}

void NpcAttackSkill::StartAttackAnimation() { SkillUtil::PlaySkillAnimation(_basicSkillDataWrapper, CastWrapper().Animation, _attackSpeed); }

Platform::Vector3 NpcAttackSkill::GetBestPosition() {
    IEntity* owner = Entity();
    IEntity* target = _basicSkillDataWrapper.Combatant != nullptr ? CombatUtil::GetCurrentTarget(*_basicSkillDataWrapper.Combatant) : nullptr;
    // Without a target the unit's own position is returned, which gives the follower no reason to
    // walk.
    if (owner == nullptr || target == nullptr) return _casterTransform != nullptr ? _casterTransform->Position() : Platform::Vector3{};
    return SkillUtil::GetBestPositionToCast(*owner, *target, ApproachRange(), ApproachMinimumRange(), BasicWrapper().PositionChooserType);
}

void NpcAttackSkill::OnReachTarget() {
    // An arrival reported after the cast has ended must not start an attack.
    if (!_casting) return;
    _canBeCanceled = false;
    // Read again because the walk takes time: a speed change on the way counts for both the
    // animation and the cooldown.
    SetAttackSpeed();
    NpcSkillUtil::StopFollowingTarget(_movementSkillDataWrapper);
    // Runs before the animation starts, whereas OnAttackCommitted below runs when the turn, the
    // death handler and the cooldown are settled.
    OnAttackStarted();
    StartAttackAnimation();
    auto* combatant = _basicSkillDataWrapper.Combatant;
    // The combatant is not checked again, as Cast does not start without one.
    if (TurnsToTarget() && _basicSkillDataWrapper.WorldEntity != nullptr) SkillUtil::LookAtTarget(*combatant, *_basicSkillDataWrapper.WorldEntity);
    // From here on the attack runs to its end, whatever becomes of the target (unless the kind says otherwise).
    if (!EndsOnTargetDeathWhileAttacking()) SkillUtil::UnregisterFromTargetDeath(*combatant, _basicSkillDataWrapper.OnTargetChangeDelegate);
    SkillUtil::StartSkillCooldown(*_basicSkillDataWrapper.SkillCaster, _attackSpeed, *this);
    OnAttackCommitted();
}

void NpcAttackSkill::OnAnimationEvent(int eventId) {
    // This also holds back OnApply, so an attack without a caster transform deals nothing.
    if (_casterTransform == nullptr) return;
    // The start event only shows and sounds the cast; the attack's result waits for the apply
    // event. Other ids do nothing here.
    if (eventId == Skills::SkillEventsIds::OnStartAnimation()) {
        Platform::GameObject* gfx = CastWrapper().Gfx.Get();
        if (_playGfx && gfx != nullptr && INpcPresentation::Current != nullptr) {
            INpcPresentation::Current->PlayPooledGfxAt(*gfx, *_casterTransform, _casterTransform->LocalScale(),
                                                       CastGfxSpeed());
        }
        const AnimationSkillDefinitionWrapper& cast = CastWrapper();
        if (PlaysCastSound() && cast.HasSfx && IUnitPresentation::Current != nullptr) IUnitPresentation::Current->PlaySound(cast.Sfx, *_casterTransform);
        return;
    }
    if (eventId == Skills::SkillEventsIds::OnSkillApply()) OnApply();
}

void NpcAttackSkill::EndSkillCast() {
    // Restored even when no cast is running; the rest is done only for a cast under way, so a
    // second call is harmless to the caster's state.
    _canBeCanceled = true;
    if (!_casting) return;
    // Cleared before the calls below, so that one of them cancelling this skill again returns at
    // the check above.
    _casting = false;
    // Called while the wrappers still hold the state of the cast, which the two cancels below take
    // down.
    OnCastEnded();
    SkillUtil::CancelBasicSkillDataWrapper(_basicSkillDataWrapper, EndSpeed());
    NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
    if (_basicSkillDataWrapper.SkillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_basicSkillDataWrapper.SkillCaster);
    // Kinds that answer false here keep their target for whatever the unit casts next.
    if (ClearsTargetAtEnd() && _basicSkillDataWrapper.Combatant != nullptr) CombatUtil::SetCurrentTarget(*_basicSkillDataWrapper.Combatant, nullptr);
}

}  // namespace Corvane::Gameplay::Unit::Npc
