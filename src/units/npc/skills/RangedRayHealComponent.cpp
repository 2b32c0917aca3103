#include "units/npc/skills/RangedRayHealComponent.h"

#include "platform/engine/Transform.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/DummyReferenceType.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

bool RangedRayHealComponent::Setup() {
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    _canBeCanceled = true;
    _channel.Setup([this] { return RunTick(); }, [this] { EndSkillCast(); }, [this] { return CurrentAttackSpeed(); });
    _eventlessSkillDataWrapper = SkillUtil::SetupEventlessSkillDataWrapper(
        *owner, Callbacks::Action<Components::CombatantComponent*>(this, &RangedRayHealComponent::OnTargetChange));
    NpcSkillUtil::SetupMovementSkillDataWrapper(
        _movementSkillDataWrapper, *owner, Callbacks::Action<>(this, &RangedRayHealComponent::OnReachTarget), [this] { return GetBestPosition(); });
    _casterTransform = _eventlessSkillDataWrapper.WorldEntity != nullptr ? _eventlessSkillDataWrapper.WorldEntity->Transform : nullptr;
    _projectileHolder = NpcSkillUtil::ProjectileHolder(*owner);
    _attackSpeed = CurrentAttackSpeed();
    return _eventlessSkillDataWrapper.Combatant != nullptr && _eventlessSkillDataWrapper.SkillCaster != nullptr &&
           _eventlessSkillDataWrapper.AnimationComponent != nullptr;
}

void RangedRayHealComponent::Release() {
    if (_active) EndSkillCast();
    _channel.Release();
    SkillUtil::ReleaseEventlessSkillDataWrapper(_eventlessSkillDataWrapper);
    NpcSkillUtil::ReleaseMovementSkillDataWrapper(_movementSkillDataWrapper);
    Definition.Release();
    _projectileHolder = nullptr;
    _casterTransform = nullptr;
}

void RangedRayHealComponent::Bake() {
    INpcPresentation::BakeGfxIfAny(Definition.Cast.Gfx.Get());
    INpcPresentation::BakeGfxIfAny(Definition.Healing.Gfx.Gfx.Get());
}

float RangedRayHealComponent::CurrentAttackSpeed() const {
    return NpcSkillUtil::GetAttackSpeed(_eventlessSkillDataWrapper.AttributeComponent, _eventlessSkillDataWrapper.Unit,
                                        _eventlessSkillDataWrapper.StatusComponent);
}

Skills::SkillPriority RangedRayHealComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    auto* unit = _eventlessSkillDataWrapper.Unit;
    if (combatant == nullptr || unit == nullptr) return SkillUtil::GetMinPriority(*this);
    if (CombatUtil::HasForcedTarget(*combatant)) {
        IEntity* forced = CombatUtil::GetCurrentTarget(*combatant);
        const auto& alive = EntityUtil::GetAlive(forced);
        if (forced == nullptr || !AliveUtil::NeedsHeal(alive) || !AliveUtil::CanHeal(alive, *unit)) return SkillUtil::GetMinPriority(*this);
    }
    _hasTargetToHeal = AliveUtil::HasAnyoneToHeal(*unit);
    return _hasTargetToHeal ? SkillUtil::GetDefaultPriority(caster, *this) : SkillUtil::GetMinPriority(*this);
}

float RangedRayHealComponent::EffectiveRange() const {
    if (!_hasTargetToHeal || _eventlessSkillDataWrapper.Combatant == nullptr) return Skills::SkillPriority::MinPriority;
    return _eventlessSkillDataWrapper.Combatant->Range.CurrentValue;
}

void RangedRayHealComponent::Cast() {
    auto* combatant = _eventlessSkillDataWrapper.Combatant;
    auto* unit = _eventlessSkillDataWrapper.Unit;
    if (combatant == nullptr || unit == nullptr || _casterTransform == nullptr || _eventlessSkillDataWrapper.SkillCaster == nullptr) return;
    if (CombatUtil::HasForcedTarget(*combatant)) {
        IEntity* forced = CombatUtil::GetCurrentTarget(*combatant);
        const auto& alive = EntityUtil::GetAlive(forced);
        if (forced == nullptr || !AliveUtil::NeedsHeal(alive) || !AliveUtil::CanHeal(alive, *unit)) return;
    } else {
        if (!AliveUtil::HasAnyoneToHeal(*unit)) return;
        _currentTargetAlive = AliveUtil::ChooseBestUnitToHeal(*unit, _casterTransform->Position(), unit->GetTeam());
        if (_currentTargetAlive == nullptr || _currentTargetAlive->Entity() == nullptr) return;
        CombatUtil::SetCurrentTarget(*combatant, _currentTargetAlive->Entity());
    }
    SkillUtil::StartAttackSkillCast(*this, *_eventlessSkillDataWrapper.SkillCaster, *combatant, _eventlessSkillDataWrapper.OnTargetChangeDelegate);
    _canBeCanceled = true;
    _active = true;
    NpcSkillUtil::FollowTarget(_movementSkillDataWrapper);
}

Platform::Vector3 RangedRayHealComponent::GetBestPosition() {
    IEntity* owner = Entity();
    IEntity* target =
        _eventlessSkillDataWrapper.Combatant != nullptr ? CombatUtil::GetCurrentTarget(*_eventlessSkillDataWrapper.Combatant) : nullptr;
    if (owner == nullptr || target == nullptr) return _casterTransform != nullptr ? _casterTransform->Position() : Platform::Vector3{};
    return SkillUtil::GetBestPositionToCast(*owner, *target, Definition.Healing.Range, Definition.Healing.MinimumRange,
                                            Definition.Basic.PositionChooserType);
}

void RangedRayHealComponent::OnReachTarget() {
    if (!_active) return;
    _canBeCanceled = false;
    _attackSpeed = CurrentAttackSpeed();
    NpcSkillUtil::StopFollowingTarget(_movementSkillDataWrapper);
    if (_eventlessSkillDataWrapper.AnimationComponent != nullptr) {
        SkillUtil::PlayEventlessSkillAnimation(*_eventlessSkillDataWrapper.AnimationComponent, Definition.Cast.Animation, _attackSpeed);
    }
    if (_eventlessSkillDataWrapper.WorldEntity != nullptr) {
        SkillUtil::LookAtTarget(*_eventlessSkillDataWrapper.Combatant, *_eventlessSkillDataWrapper.WorldEntity);
    }
    SkillUtil::StartSkillCooldown(*_eventlessSkillDataWrapper.SkillCaster, _attackSpeed, *this);
    StartCast();
}

void RangedRayHealComponent::StartCast() {
    IEntity* target = CombatUtil::GetCurrentTarget(*_eventlessSkillDataWrapper.Combatant);
    if (target == nullptr) {
        EndSkillCast();
        return;
    }
    _startedHealing = true;
    _currentTarget = target;
    _currentTargetAlive = target->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    if (_currentTargetAlive != nullptr) ++_currentTargetAlive->CurrentHealers;
    _targetTransform = NpcSkillUtil::TorsoOf(*target);
    if (Platform::GameObject* gfx = Definition.Cast.Gfx.Get(); gfx != nullptr && IUnitPresentation::Current != nullptr) {
        IUnitPresentation::Current->PlayGfxOnUnit(*gfx, *_casterTransform, 1.0f);
    }
    if (Definition.Cast.HasSfx && IUnitPresentation::Current != nullptr) IUnitPresentation::Current->PlaySound(Definition.Cast.Sfx, *_casterTransform);
    Platform::GameObject* ray = Definition.Healing.Gfx.Gfx.Get();
    if (ray != nullptr && INpcPresentation::Current != nullptr && _projectileHolder != nullptr && _targetTransform != nullptr) {
        _channelGfxInstance = INpcPresentation::Current->PlayLineGfx(*ray, *_projectileHolder, *_targetTransform, Definition.Healing.Gfx.StartWidth,
                                                                     Definition.Healing.Gfx.EndWidth, _casterTransform->LocalScale());
    }
    _channel.Start(Definition.Ticks, _attackSpeed);
}

bool RangedRayHealComponent::RunTick() {
    if (_currentTargetAlive != nullptr && _currentTargetAlive->Entity() != nullptr) {
        IEntity* owner = Entity();
        if (owner != nullptr) AliveUtil::DoHeal(*owner, *_currentTargetAlive, Definition.Healing.Amount);
    }
    if (!_active) return false;
    if (_casterTransform != nullptr && _targetTransform != nullptr) NpcSkillUtil::FaceGroundUnder(*_casterTransform, *_targetTransform);
    return true;
}

void RangedRayHealComponent::EndSkillCast() {
    const bool wasActive = _active;
    _active = false;
    if (_startedHealing) {
        if (_currentTargetAlive != nullptr && _currentTargetAlive->CurrentHealers > 0) --_currentTargetAlive->CurrentHealers;
        if (_channelGfxInstance != 0 && INpcPresentation::Current != nullptr) INpcPresentation::Current->StopGfx(_channelGfxInstance, false);
        _channelGfxInstance = 0;
    }
    _currentTarget = nullptr;
    _currentTargetAlive = nullptr;
    _targetTransform = nullptr;
    _canBeCanceled = true;
    _startedHealing = false;
    _channel.Cancel();
    if (!wasActive) return;
    SkillUtil::CancelEventlessSkillDataWrapper(_eventlessSkillDataWrapper);
    NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
    if (_eventlessSkillDataWrapper.SkillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_eventlessSkillDataWrapper.SkillCaster);
    if (_eventlessSkillDataWrapper.Combatant != nullptr) CombatUtil::SetCurrentTarget(*_eventlessSkillDataWrapper.Combatant, nullptr);
}

}  // namespace Corvane::Gameplay::Unit::Npc
