#include "units/npc/skills/RangedRayDrainAttackComponent.h"

#include "platform/engine/Transform.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AttributeType.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

bool RangedRayDrainAttackComponent::Setup() {
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    _canBeCanceled = true;
    _channel.Setup([this] { return RunTick(); }, [this] { EndSkillCast(); }, [this] { return CurrentAttackSpeed(); });
    _eventlessSkillDataWrapper = SkillUtil::SetupEventlessSkillDataWrapper(
        *owner, Callbacks::Action<Components::CombatantComponent*>(this, &RangedRayDrainAttackComponent::OnTargetChange));
    NpcSkillUtil::SetupMovementSkillDataWrapper(_movementSkillDataWrapper, *owner, Callbacks::Action<>(this, &RangedRayDrainAttackComponent::OnReachTarget),
                                                [this] { return GetBestPosition(); });
    _casterTransform = _eventlessSkillDataWrapper.WorldEntity != nullptr ? _eventlessSkillDataWrapper.WorldEntity->Transform : nullptr;
    _projectileHolder = NpcSkillUtil::ProjectileHolder(*owner);
    _attackSpeed = CurrentAttackSpeed();
    return _eventlessSkillDataWrapper.Combatant != nullptr && _eventlessSkillDataWrapper.SkillCaster != nullptr &&
           _eventlessSkillDataWrapper.AnimationComponent != nullptr;
}

void RangedRayDrainAttackComponent::Release() {
    if (_active) EndSkillCast();
    _channel.Release();
    SkillUtil::ReleaseEventlessSkillDataWrapper(_eventlessSkillDataWrapper);
    NpcSkillUtil::ReleaseMovementSkillDataWrapper(_movementSkillDataWrapper);
    Definition.Release();
    _projectileHolder = nullptr;
    _casterTransform = nullptr;
}

void RangedRayDrainAttackComponent::Bake() {
    INpcPresentation::BakeGfxIfAny(Definition.Cast.Gfx.Get());
    INpcPresentation::BakeGfxIfAny(Definition.Attack.Gfx.Gfx.Get());
}

float RangedRayDrainAttackComponent::CurrentAttackSpeed() const {
    return NpcSkillUtil::GetAttackSpeed(_eventlessSkillDataWrapper.AttributeComponent, _eventlessSkillDataWrapper.Unit,
                                        _eventlessSkillDataWrapper.StatusComponent);
}

Skills::SkillPriority RangedRayDrainAttackComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    return SkillUtil::GetDefaultPriority(caster, *this);
}

float RangedRayDrainAttackComponent::EffectiveRange() const {
    return _eventlessSkillDataWrapper.Combatant != nullptr ? _eventlessSkillDataWrapper.Combatant->Range.CurrentValue : 0.0f;
}

void RangedRayDrainAttackComponent::Cast() {
    _canBeCanceled = true;
    IEntity* owner = Entity();
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    if (owner == nullptr || combatant == nullptr || _casterTransform == nullptr || _eventlessSkillDataWrapper.SkillCaster == nullptr) return;
    if (!SkillUtil::FindNearestTarget(*owner, *combatant, _casterTransform->Position(), combatant->Range.CurrentValue)) return;
    SkillUtil::StartAttackSkillCast(*this, *_eventlessSkillDataWrapper.SkillCaster, *combatant, _eventlessSkillDataWrapper.OnTargetChangeDelegate);
    _active = true;
    NpcSkillUtil::FollowTarget(_movementSkillDataWrapper);
}

Platform::Vector3 RangedRayDrainAttackComponent::GetBestPosition() {
    IEntity* owner = Entity();
    IEntity* target =
        _eventlessSkillDataWrapper.Combatant != nullptr ? CombatUtil::GetCurrentTarget(*_eventlessSkillDataWrapper.Combatant) : nullptr;
    if (owner == nullptr || target == nullptr) return _casterTransform != nullptr ? _casterTransform->Position() : Platform::Vector3{};
    return SkillUtil::GetBestPositionToCast(*owner, *target, Definition.Attack.Range, Definition.Attack.MinimumRange,
                                            Definition.Basic.PositionChooserType);
}

void RangedRayDrainAttackComponent::OnReachTarget() {
    if (!_active) return;
    _canBeCanceled = false;
    _attackSpeed = CurrentAttackSpeed();
    NpcSkillUtil::StopFollowingTarget(_movementSkillDataWrapper);
    if (_eventlessSkillDataWrapper.AnimationComponent != nullptr) {
        SkillUtil::PlayEventlessSkillAnimation(*_eventlessSkillDataWrapper.AnimationComponent, Definition.Cast.Animation, _attackSpeed);
    }
    if (_eventlessSkillDataWrapper.WorldEntity != nullptr) SkillUtil::LookAtTarget(*_eventlessSkillDataWrapper.Combatant, *_eventlessSkillDataWrapper.WorldEntity);
    SkillUtil::StartSkillCooldown(*_eventlessSkillDataWrapper.SkillCaster, _attackSpeed, *this);
    // The target-death handler stays: its death ends the channel.
    StartCast();
}

void RangedRayDrainAttackComponent::StartCast() {
    IEntity* target = CombatUtil::GetCurrentTarget(*_eventlessSkillDataWrapper.Combatant);
    if (target == nullptr) {
        EndSkillCast();
        return;
    }
    _currentTargetAlive = target->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    if (Platform::GameObject* gfx = Definition.Cast.Gfx.Get(); gfx != nullptr && IUnitPresentation::Current != nullptr) {
        IUnitPresentation::Current->PlayGfxOnUnit(*gfx, *_casterTransform, 1.0f);
    }
    if (Definition.Cast.HasSfx && IUnitPresentation::Current != nullptr) IUnitPresentation::Current->PlaySound(Definition.Cast.Sfx, *_casterTransform);
    _targetTransform = NpcSkillUtil::TorsoOf(*target);
    Platform::GameObject* ray = Definition.Attack.Gfx.Gfx.Get();
    if (ray != nullptr && INpcPresentation::Current != nullptr && _projectileHolder != nullptr && _targetTransform != nullptr) {
        _channelGfxInstance = INpcPresentation::Current->PlayLineGfx(*ray, *_projectileHolder, *_targetTransform, Definition.Attack.Gfx.StartWidth,
                                                                     Definition.Attack.Gfx.EndWidth, _casterTransform->LocalScale());
    }
    _channel.Start(Definition.Ticks, _attackSpeed);
}

bool RangedRayDrainAttackComponent::RunTick() {
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    if (combatant != nullptr && _currentTargetAlive != nullptr && _projectileHolder != nullptr) {
        OffensiveRaySkillDefinitionWrapper& attack = Definition.Attack;
        attack.Options.DamageSource = _projectileHolder->Position();
        attack.Options.Damage = attack.Damage;
        const DamageResult result = CombatUtil::DoDamage(*combatant, *_currentTargetAlive, attack.Options);
        if (auto* attributes = _eventlessSkillDataWrapper.AttributeComponent) {
            AttributeUtil::AddAttributeCurrentValue(*attributes, AttributeType::Health, result.DamageDealt * Definition.DrainPercentage);
        }
    }
    if (!_active) return false;
    if (_casterTransform != nullptr && _targetTransform != nullptr) NpcSkillUtil::FaceGroundUnder(*_casterTransform, *_targetTransform);
    return true;
}

void RangedRayDrainAttackComponent::EndSkillCast() {
    const bool wasActive = _active;
    _active = false;
    _targetTransform = nullptr;
    _currentTargetAlive = nullptr;
    _canBeCanceled = true;
    if (_channelGfxInstance != 0 && INpcPresentation::Current != nullptr) INpcPresentation::Current->StopGfx(_channelGfxInstance, false);
    _channelGfxInstance = 0;
    _channel.Cancel();
    if (!wasActive) return;
    SkillUtil::CancelEventlessSkillDataWrapper(_eventlessSkillDataWrapper);
    NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
    if (_eventlessSkillDataWrapper.SkillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_eventlessSkillDataWrapper.SkillCaster);
    if (_eventlessSkillDataWrapper.AnimationComponent != nullptr) AnimationUtil::StopAnimationAndGoToDefaults(*_eventlessSkillDataWrapper.AnimationComponent, 1.0f);
    if (_eventlessSkillDataWrapper.Combatant != nullptr) CombatUtil::SetCurrentTarget(*_eventlessSkillDataWrapper.Combatant, nullptr);
}

}  // namespace Corvane::Gameplay::Unit::Npc
