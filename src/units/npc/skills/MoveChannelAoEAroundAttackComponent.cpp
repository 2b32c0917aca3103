/*
 * Walks the caster to its nearest enemy and then deals damage ticks around it while the follower
 * keeps chasing. Cast finds the target, marks the caster as casting and starts the follower; the
 * follower asks GetBestPosition where to go and reports arrival to OnReachTarget, which starts the
 * channel; the channel calls RunTick for each tick and EndSkillCast when it is over. _active
 * covers the whole cast and _isCasting only the channel part, while _canBeCanceled decides what a
 * target's death does. Cancelling, releasing, losing the last target and finishing the channel all
 * go through EndSkillCast.
 */
#include "units/npc/skills/MoveChannelAoEAroundAttackComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Transform.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

bool MoveChannelAoEAroundAttackComponent::Setup() {
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    _canBeCanceled = true;
    _eventlessSkillDataWrapper = SkillUtil::SetupEventlessSkillDataWrapper(
        *owner, Callbacks::Action<Components::CombatantComponent*>(this, &MoveChannelAoEAroundAttackComponent::OnTargetChange));
    NpcSkillUtil::SetupMovementSkillDataWrapper(_movementSkillDataWrapper, *owner,
                                                Callbacks::Action<>(this, &MoveChannelAoEAroundAttackComponent::OnReachTarget),
                                                [this] { return GetBestPosition(); });
    _targetSkillDataWrapper = SkillUtil::SetupTargetSkillDataWrapper(TargetQueryCapacity);
    // The transform may stay null without failing Setup; Cast then returns before it starts
    // anything.
    _casterTransform = _eventlessSkillDataWrapper.WorldEntity != nullptr ? _eventlessSkillDataWrapper.WorldEntity->Transform : nullptr;
    _channel.Setup([this] { return RunTick(); }, [this] { EndSkillCast(); }, [this] { return CurrentAttackSpeed(); });
    // A missing movement component does not fail Setup either, as the later code checks for it
    // before each behaviour change.
    return _eventlessSkillDataWrapper.Combatant != nullptr && _eventlessSkillDataWrapper.SkillCaster != nullptr &&
           _eventlessSkillDataWrapper.AnimationComponent != nullptr;
}

void MoveChannelAoEAroundAttackComponent::Release() {
    if (_active) EndSkillCast();
    _channel.Release();
    SkillUtil::ReleaseEventlessSkillDataWrapper(_eventlessSkillDataWrapper);
    NpcSkillUtil::ReleaseMovementSkillDataWrapper(_movementSkillDataWrapper);
    SkillUtil::ReleaseTargetSkillDataWrapper(_targetSkillDataWrapper);
    Definition.Release();
    _casterTransform = nullptr;
}

void MoveChannelAoEAroundAttackComponent::Bake() { Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.Cast.Gfx.Get(), 1); }

float MoveChannelAoEAroundAttackComponent::CurrentAttackSpeed() const {
    return NpcSkillUtil::GetAttackSpeed(_eventlessSkillDataWrapper.AttributeComponent, _eventlessSkillDataWrapper.Unit,
                                        _eventlessSkillDataWrapper.StatusComponent);
}

Skills::SkillPriority MoveChannelAoEAroundAttackComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    return SkillUtil::GetDefaultPriority(caster, *this);
}

float MoveChannelAoEAroundAttackComponent::EffectiveRange() const {
    return _eventlessSkillDataWrapper.Combatant != nullptr ? _eventlessSkillDataWrapper.Combatant->Range.CurrentValue : 0.0f;
}

void MoveChannelAoEAroundAttackComponent::Cast() {
    // Still true while the unit walks, which is what makes OnTargetChange end the skill if the
    // target dies before the channel.
    _canBeCanceled = true;
    IEntity* owner = Entity();
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    auto* caster = _eventlessSkillDataWrapper.SkillCaster;
    if (owner == nullptr || combatant == nullptr || caster == nullptr || _casterTransform == nullptr) return;
    // The target-death handler is registered only once a target is found: a failed search leaves
    // nothing listening.
    if (!SkillUtil::FindNearestTarget(*owner, *combatant, _casterTransform->Position(), combatant->Range.CurrentValue)) return;
    _currentTarget = CombatUtil::GetCurrentTarget(*combatant);
    SkillUtil::RegisterToTargetDeath(*combatant, _eventlessSkillDataWrapper.OnTargetChangeDelegate);
    _watchingTarget = true;
    // Casting, without the caster's cast events.
    caster->Casting = true;
    caster->CurrentSkill = this;
    _active = true;
    // Comes last because OnReachTarget ignores an arrival until _active is set, and a unit already
    // close enough has no walk to wait for.
    NpcSkillUtil::FollowTarget(_movementSkillDataWrapper);
}

Platform::Vector3 MoveChannelAoEAroundAttackComponent::GetBestPosition() {
    IEntity* owner = Entity();
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    IEntity* target = combatant != nullptr ? CombatUtil::GetCurrentTarget(*combatant) : nullptr;
    // With no target to go to, the unit's own position is the goal, so the follower is not sent
    // elsewhere.
    if (owner == nullptr || target == nullptr) return _casterTransform != nullptr ? _casterTransform->Position() : Platform::Vector3{};
    // On the approach the attack's Range counts. While channelling with a Radius of 4 the unit
    // aims to stand 2 away, which leaves the target some room to move before it is out of the
    // radius.
    const float range = _isCasting ? Definition.Attack.Radius * 0.5f : Definition.Attack.Range;
    return SkillUtil::GetBestPositionToCast(*owner, *target, range, Definition.Attack.MinimumRange, Definition.Basic.PositionChooserType);
}

void MoveChannelAoEAroundAttackComponent::OnReachTarget() {
    // The follower is not stopped on arrival, so it can report again during the channel; only the
    // first arrival of a cast may start one.
    if (!_active || _isCasting) return;
    // From now on a dead target is replaced instead of ending the skill.
    _canBeCanceled = false;
    // One reading serves the animation, the cooldown and the start of the channel, so the three
    // agree even if the speed changes in between.
    _attackSpeed = CurrentAttackSpeed();
    if (_eventlessSkillDataWrapper.AnimationComponent != nullptr) {
        SkillUtil::PlayEventlessSkillAnimation(*_eventlessSkillDataWrapper.AnimationComponent, Definition.Cast.Animation, _attackSpeed);
    }
    if (_movementSkillDataWrapper.MovementComponent != nullptr) {
        // Has to be read before the switch below, or EndSkillCast would give back Translate
        // instead of the earlier behaviour.
        if (!_translating) _behaviourBefore = _movementSkillDataWrapper.MovementComponent->CurrentBehaviour;
        _translating = true;
        MovementUtil::ChangeBehaviour(*_movementSkillDataWrapper.MovementComponent, Movement::MovementBehaviour::Translate);
    }
    // SkillCaster needs no check here: _active is set only after Cast has found it, and Release
    // ends the cast before dropping it.
    SkillUtil::StartSkillCooldown(*_eventlessSkillDataWrapper.SkillCaster, _attackSpeed, *this);
    if (Platform::GameObject* gfx = Definition.Cast.Gfx.Get(); gfx != nullptr && INpcPresentation::Current != nullptr && _casterTransform != nullptr) {
        // The number is kept because this effect lasts until EndSkillCast stops it; 0 stands for
        // no effect.
        _channelGfxInstance = INpcPresentation::Current->PlayKeptGfxOnUnit(*gfx, *_casterTransform, 1.0f);
    }
    // Switches GetBestPosition to the shorter channel distance and closes the guard at the top to
    // further arrivals.
    _isCasting = true;
    // The follower keeps running: every 0.4 s the unit closes in on its target again.
    _channel.Start(Definition.Ticks, _attackSpeed);
}

bool MoveChannelAoEAroundAttackComponent::RunTick() {
    if (_casterTransform != nullptr) {
        NpcSkillUtil::DamageAround(Definition.Attack, _eventlessSkillDataWrapper.Combatant, _eventlessSkillDataWrapper.WorldEntity,
                                   _targetSkillDataWrapper, _casterTransform->Position());
    }
    // Read after the damage on purpose: if a hit kills the target and that ends the cast through
    // OnTargetChange, the channel is told false.
    return _active;
}

void MoveChannelAoEAroundAttackComponent::OnTargetChange(Components::CombatantComponent*) {
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    // The handler comes off the old target before a search can set a new one. Clearing
    // _watchingTarget then keeps EndSkillCast from unregistering a second time.
    if (combatant != nullptr && _watchingTarget) SkillUtil::UnregisterFromTargetDeath(*combatant, _eventlessSkillDataWrapper.OnTargetChangeDelegate);
    _watchingTarget = false;
    IEntity* owner = Entity();
    // The order matters: during the approach _canBeCanceled is true, so the search is skipped and
    // the skill ends even with other enemies near.
    if (_canBeCanceled || owner == nullptr || combatant == nullptr || _casterTransform == nullptr ||
        !SkillUtil::FindNearestTarget(*owner, *combatant, _casterTransform->Position(), combatant->Range.CurrentValue)) {
        EndSkillCast();
        return;
    }
    _currentTarget = CombatUtil::GetCurrentTarget(*combatant);
    // The new target's death must reach the channel too.
    SkillUtil::RegisterToTargetDeath(*combatant, _eventlessSkillDataWrapper.OnTargetChangeDelegate);
    _watchingTarget = true;
}

void MoveChannelAoEAroundAttackComponent::EndSkillCast() {
    // Remembered before the flags are cleared. Clearing them first means that a call back into
    // this method from one of the steps below stops at the wasActive check.
    const bool wasActive = _active;
    _currentTarget = nullptr;
    _active = false;
    _isCasting = false;
    _canBeCanceled = true;
    if (_channelGfxInstance != 0 && INpcPresentation::Current != nullptr) INpcPresentation::Current->StopGfx(_channelGfxInstance, false);
    _channelGfxInstance = 0;
    // The effect and the channel are stopped even without an active cast; everything after the
    // check below runs once per cast.
    _channel.Cancel();
    if (!wasActive) return;
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    if (combatant != nullptr && _watchingTarget) SkillUtil::UnregisterFromTargetDeath(*combatant, _eventlessSkillDataWrapper.OnTargetChangeDelegate);
    _watchingTarget = false;
    SkillUtil::CancelEventlessSkillDataWrapper(_eventlessSkillDataWrapper);
    NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
    if (_movementSkillDataWrapper.MovementComponent != nullptr) {
        MovementUtil::ChangeBehaviour(*_movementSkillDataWrapper.MovementComponent,
                                      _translating ? _behaviourBefore : Movement::MovementBehaviour::RootMotion);
    }
    _translating = false;
    if (_eventlessSkillDataWrapper.SkillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_eventlessSkillDataWrapper.SkillCaster);
    // The target is cleared last, after the death handler has been removed and the skill finished.
    if (combatant != nullptr) CombatUtil::SetCurrentTarget(*combatant, nullptr);
}

}  // namespace Corvane::Gameplay::Unit::Npc
