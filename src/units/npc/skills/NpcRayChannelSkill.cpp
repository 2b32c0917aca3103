/*
 * Drives one channelled ray cast from the walk to its end. StartApproach marks the cast active and
 * sends the follower off; the arrival handler fixes the attack speed, plays the animation, starts
 * the cooldown and opens the tick channel. Target changes, cancelling, Release and a target
 * missing at arrival end the cast through EndSkillCast, which is also the end callback given to
 * the channel. The _active flag ties the steps together: callbacks that arrive after the end see
 * it false and do nothing more. Setup has to succeed before a cast starts, because later steps use
 * the combatant and the skill caster without checking them.
 */
#include "units/npc/skills/NpcRayChannelSkill.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Transform.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

// The callbacks handed out here hold a plain pointer to this skill, so Release has to run before
// the skill is destroyed. A false result means the entity, combatant, skill caster or animation
// component is missing.
bool NpcRayChannelSkill::Setup() {
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    _canBeCanceled = true;
    _channel.Setup([this] { return RunTick(); }, [this] { EndSkillCast(); }, [this] { return CurrentAttackSpeed(); });
    _eventlessSkillDataWrapper = SkillUtil::SetupEventlessSkillDataWrapper(
        *owner, Callbacks::Action<Components::CombatantComponent*>(this, &NpcRayChannelSkill::OnTargetChange));
    NpcSkillUtil::SetupMovementSkillDataWrapper(_movementSkillDataWrapper, *owner, Callbacks::Action<>(this, &NpcRayChannelSkill::OnReachTarget),
                                                [this] { return GetBestPosition(); });
    _casterTransform = _eventlessSkillDataWrapper.WorldEntity != nullptr ? _eventlessSkillDataWrapper.WorldEntity->Transform : nullptr;
    _projectileHolder = NpcSkillUtil::ProjectileHolder(*owner);
    _attackSpeed = CurrentAttackSpeed();
    return _eventlessSkillDataWrapper.Combatant != nullptr && _eventlessSkillDataWrapper.SkillCaster != nullptr &&
           _eventlessSkillDataWrapper.AnimationComponent != nullptr;
}

void NpcRayChannelSkill::Release() {
    // The cast ends first because EndSkillCast still needs the skill caster, combatant and
    // movement that the following lines let go.
    if (_active) EndSkillCast();
    _channel.Release();
    SkillUtil::ReleaseEventlessSkillDataWrapper(_eventlessSkillDataWrapper);
    NpcSkillUtil::ReleaseMovementSkillDataWrapper(_movementSkillDataWrapper);
    ReleaseDefinition();
    _projectileHolder = nullptr;
    _casterTransform = nullptr;
}

void NpcRayChannelSkill::Bake() {
    Pool::Scene::ScenePool::AddGFXToBeBaked(CastWrapper().Gfx.Get(), 1);
    Pool::Scene::ScenePool::AddGFXToBeBaked(Ray().Gfx.Get(), 1);
}

float NpcRayChannelSkill::CurrentAttackSpeed() const {
    return NpcSkillUtil::GetAttackSpeed(_eventlessSkillDataWrapper.AttributeComponent, _eventlessSkillDataWrapper.Unit,
                                        _eventlessSkillDataWrapper.StatusComponent);
}

void NpcRayChannelSkill::StartApproach() {
    SkillUtil::StartAttackSkillCast(*this, *_eventlessSkillDataWrapper.SkillCaster, *_eventlessSkillDataWrapper.Combatant,
                                    _eventlessSkillDataWrapper.OnTargetChangeDelegate);
    _canBeCanceled = true;
    // Set before FollowTarget: a unit without a movement component arrives inside that call, and
    // OnReachTarget would drop the arrival if the flag were still false.
    _active = true;
    NpcSkillUtil::FollowTarget(_movementSkillDataWrapper);
}

// The follower asks this for its next position, so the goal moves with the target. Without a
// target the answer is the unit's own position, and the zero vector when it has no transform
// either.
Platform::Vector3 NpcRayChannelSkill::GetBestPosition() {
    IEntity* owner = Entity();
    IEntity* target =
        _eventlessSkillDataWrapper.Combatant != nullptr ? CombatUtil::GetCurrentTarget(*_eventlessSkillDataWrapper.Combatant) : nullptr;
    if (owner == nullptr || target == nullptr) return _casterTransform != nullptr ? _casterTransform->Position() : Platform::Vector3{};
    return SkillUtil::GetBestPositionToCast(*owner, *target, ApproachRange(), ApproachMinimumRange(), PositionChooser());
}

void NpcRayChannelSkill::OnReachTarget() {
    if (!_active) return;
    // GetCanBeCancelled answers false from arrival until EndSkillCast sets the flag back;
    // CancelCast itself does not look at it.
    _canBeCanceled = false;
    // Read once on arrival, so the animation, the cooldown and the channel start share one value
    // even if the speed changed during the walk.
    _attackSpeed = CurrentAttackSpeed();
    NpcSkillUtil::StopFollowingTarget(_movementSkillDataWrapper);
    if (_eventlessSkillDataWrapper.AnimationComponent != nullptr) {
        SkillUtil::PlayEventlessSkillAnimation(*_eventlessSkillDataWrapper.AnimationComponent, CastWrapper().Animation, _attackSpeed);
    }
    if (_eventlessSkillDataWrapper.WorldEntity != nullptr) {
        SkillUtil::LookAtTarget(*_eventlessSkillDataWrapper.Combatant, *_eventlessSkillDataWrapper.WorldEntity);
    }
    // The cooldown starts on arrival, so a cast ended during the walk never gets here. It also
    // precedes StartCast, so it is started even when the target turns out to be gone.
    SkillUtil::StartSkillCooldown(*_eventlessSkillDataWrapper.SkillCaster, _attackSpeed, *this);
    // The target-death handler stays: its death ends the channel.
    StartCast();
}

void NpcRayChannelSkill::StartCast() {
    IEntity* target = CombatUtil::GetCurrentTarget(*_eventlessSkillDataWrapper.Combatant);
    if (target == nullptr) {
        // _channelStarted is still false here, so this ending does not call OnChannelEnded.
        EndSkillCast();
        return;
    }
    _channelStarted = true;
    // The raw pointers set below are read through this reference by CurrentTargetAlive and
    // TargetTransform, which give null once the target component is gone.
    _target = dynamic_cast<Platform::Component*>(target);
    _currentTargetAlive = target->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    _targetTransform = NpcSkillUtil::TorsoOf(*target);
    OnChannelStarted();
    const AnimationSkillDefinitionWrapper& cast = CastWrapper();
    if (Platform::GameObject* gfx = cast.Gfx.Get(); gfx != nullptr && IUnitPresentation::Current != nullptr) {
        IUnitPresentation::Current->PlayGfxOnUnit(*gfx, *_casterTransform, 1.0f);
    }
    if (cast.HasSfx && IUnitPresentation::Current != nullptr) IUnitPresentation::Current->PlaySound(cast.Sfx, *_casterTransform);
    const SkillRayGFXCast& ray = Ray();
    // The ray is only visual: if a piece is missing, the instance id stays 0 and the ticks run
    // without it.
    if (Platform::GameObject* line = ray.Gfx.Get();
        line != nullptr && INpcPresentation::Current != nullptr && _projectileHolder != nullptr && _targetTransform != nullptr) {
        _channelGfxInstance = INpcPresentation::Current->PlayLineGfx(*line, *_projectileHolder, *_targetTransform, ray.StartWidth, ray.EndWidth,
                                                                     _casterTransform->LocalScale());
    }
    // Started last, so that a tick finds the target and the ray already in place.
    _channel.Start(Ticks(), _attackSpeed);
}

bool NpcRayChannelSkill::RunTick() {
    ApplyTick();
    // The tick's effect can end the cast, for instance when it kills the target and the
    // target-change handler runs EndSkillCast. The flag is therefore read again after ApplyTick,
    // and the turn is skipped.
    if (!_active) return false;
    if (Platform::Transform* target = TargetTransform(); _casterTransform != nullptr && target != nullptr) NpcSkillUtil::FaceGroundUnder(*_casterTransform, *target);
    return true;
}

// Can be called at any stage and more than once: the first part clears the channel's state, and
// the part after the wasActive check runs once per cast.
void NpcRayChannelSkill::EndSkillCast() {
    const bool wasActive = _active;
    _active = false;
    // The hook runs before the target fields are cleared, so the kind can still reach its target
    // in OnChannelEnded.
    if (_channelStarted) OnChannelEnded();
    if (_channelGfxInstance != 0 && INpcPresentation::Current != nullptr) INpcPresentation::Current->StopGfx(_channelGfxInstance, false);
    _channelGfxInstance = 0;
    _channelStarted = false;
    _target = {};
    _currentTargetAlive = nullptr;
    _targetTransform = nullptr;
    _canBeCanceled = true;
    _channel.Cancel();
    if (!wasActive) return;
    SkillUtil::CancelEventlessSkillDataWrapper(_eventlessSkillDataWrapper);
    NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
    if (_eventlessSkillDataWrapper.SkillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_eventlessSkillDataWrapper.SkillCaster);
    // Should clearing the target raise another target change, the nested EndSkillCast finds
    // _active false and returns before finishing the cast twice.
    if (_eventlessSkillDataWrapper.Combatant != nullptr) CombatUtil::SetCurrentTarget(*_eventlessSkillDataWrapper.Combatant, nullptr);
}

}  // namespace Corvane::Gameplay::Unit::Npc
