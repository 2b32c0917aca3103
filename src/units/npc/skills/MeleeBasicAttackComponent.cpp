#include "units/npc/skills/MeleeBasicAttackComponent.h"

#include "platform/engine/Transform.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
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

MeleeBasicAttackComponent::MeleeBasicAttackComponent(const MeleeBasicAttackComponent& other)
    : EntityComponentBase(other), IBakeable(), SpecificComponentId(other.SpecificComponentId), Definition(other.Definition) {}

bool MeleeBasicAttackComponent::Setup() {
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    _canBeCanceled = true;
    Platform::GameObject* gfx = Definition.Cast.Gfx.Get();
    _playGfx = gfx != nullptr && (INpcPresentation::Current == nullptr || INpcPresentation::Current->CanPlayAtCurrentQuality(*gfx));
    _basicSkillDataWrapper = SkillUtil::SetupBasicSkillDataWrapper(
        *owner, [this](int id) { OnAnimationEvent(id); }, [this] { OnAnimationFinished(); },
        Callbacks::Action<Components::CombatantComponent*>(this, &MeleeBasicAttackComponent::OnTargetChange));
    _movementSkillDataWrapper = NpcSkillUtil::SetupMovementSkillDataWrapper(
        *owner, Callbacks::Action<>(this, &MeleeBasicAttackComponent::OnReachTarget), [this] { return GetBestPosition(); });
    _targetSkillDataWrapper = SkillUtil::SetupTargetSkillDataWrapper(TargetQueryCapacity);
    _casterTransform = _basicSkillDataWrapper.WorldEntity != nullptr ? _basicSkillDataWrapper.WorldEntity->Transform : nullptr;
    SetAttackSpeed();
    return _basicSkillDataWrapper.Combatant != nullptr && _basicSkillDataWrapper.SkillCaster != nullptr &&
           _basicSkillDataWrapper.AnimationComponent != nullptr;
}

void MeleeBasicAttackComponent::Release() {
    if (_casting) EndSkillCast();
    SkillUtil::ReleaseBasicSkillDataWrapper(_basicSkillDataWrapper);
    NpcSkillUtil::ReleaseMovementSkillDataWrapper(_movementSkillDataWrapper);
    SkillUtil::ReleaseTargetSkillDataWrapper(_targetSkillDataWrapper);
    Definition.Release();
    _casterTransform = nullptr;
}

void MeleeBasicAttackComponent::Bake() {
    INpcPresentation::BakeGfxIfAny(Definition.Cast.Gfx.Get());
}

void MeleeBasicAttackComponent::BakeAnimationEvents(const Platform::Animator& animator) {
    Skills::SkillAnimation& animation = Definition.Cast.Animation;
    if (animation.Events != nullptr) return;
    if (const Platform::AnimationClip* clip = animator.FindClip(animation.ClipName)) SkillUtil::BakeAnimationEvents(animation, *clip, 1.0f);
}

void MeleeBasicAttackComponent::SetAttackSpeed() {
    _attackSpeed = NpcSkillUtil::GetAttackSpeed(_basicSkillDataWrapper.AttributeComponent, _basicSkillDataWrapper.Unit,
                                                _basicSkillDataWrapper.StatusComponent);
}

Skills::SkillPriority MeleeBasicAttackComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    return SkillUtil::GetDefaultPriority(caster, *this);
}

float MeleeBasicAttackComponent::EffectiveRange() const {
    return _basicSkillDataWrapper.Combatant != nullptr ? _basicSkillDataWrapper.Combatant->Range.CurrentValue : 0.0f;
}

void MeleeBasicAttackComponent::Cast() {
    _canBeCanceled = true;
    IEntity* owner = Entity();
    auto* combatant = _basicSkillDataWrapper.Combatant;
    if (owner == nullptr || combatant == nullptr || _casterTransform == nullptr || _basicSkillDataWrapper.SkillCaster == nullptr) return;
    if (!SkillUtil::FindNearestTarget(*owner, *combatant, _casterTransform->Position(), combatant->Range.CurrentValue)) return;
    _casting = true;
    SkillUtil::StartAttackSkillCast(*this, *_basicSkillDataWrapper.SkillCaster, *combatant, _basicSkillDataWrapper.OnTargetChangeDelegate);
    NpcSkillUtil::FollowTarget(_movementSkillDataWrapper);
}

Platform::Vector3 MeleeBasicAttackComponent::GetBestPosition() {
    IEntity* owner = Entity();
    IEntity* target = _basicSkillDataWrapper.Combatant != nullptr ? CombatUtil::GetCurrentTarget(*_basicSkillDataWrapper.Combatant) : nullptr;
    if (owner == nullptr || target == nullptr) return _casterTransform != nullptr ? _casterTransform->Position() : Platform::Vector3{};
    return SkillUtil::GetBestPositionToCast(*owner, *target, Definition.Attack.Range, Definition.Attack.MinimumRange,
                                            Definition.Basic.PositionChooserType);
}

void MeleeBasicAttackComponent::OnReachTarget() {
    if (!_casting) return;
    _canBeCanceled = false;
    SetAttackSpeed();
    NpcSkillUtil::StopFollowingTarget(_movementSkillDataWrapper);
    SkillUtil::PlaySkillAnimation(_basicSkillDataWrapper, Definition.Cast.Animation, _attackSpeed);
    auto* combatant = _basicSkillDataWrapper.Combatant;
    if (_basicSkillDataWrapper.WorldEntity != nullptr) SkillUtil::LookAtTarget(*combatant, *_basicSkillDataWrapper.WorldEntity);
    // From here on the attack runs to its end, whatever becomes of the target.
    SkillUtil::UnregisterFromTargetDeath(*combatant, _basicSkillDataWrapper.OnTargetChangeDelegate);
    SkillUtil::StartSkillCooldown(*_basicSkillDataWrapper.SkillCaster, _attackSpeed, *this);
}

void MeleeBasicAttackComponent::OnAnimationEvent(int eventId) {
    if (_casterTransform == nullptr) return;
    if (eventId == Skills::SkillEventsIds::OnStartAnimation()) {
        Platform::GameObject* gfx = Definition.Cast.Gfx.Get();
        if (_playGfx && gfx != nullptr && INpcPresentation::Current != nullptr) {
            INpcPresentation::Current->PlayPooledGfxAt(*gfx, *_casterTransform, _casterTransform->LocalScale(), _attackSpeed);
        }
        return;
    }
    if (eventId != Skills::SkillEventsIds::OnSkillApply()) return;
    OffensiveSkillDefinitionWrapper& attack = Definition.Attack;
    const Platform::Vector3 position = _casterTransform->Position();
    attack.Options.Damage = attack.Damage;
    attack.Options.DamageSource = position;
    DamageInAreaWrapper area;
    area.Combatant = _basicSkillDataWrapper.Combatant;
    area.AreaCenter = position + _casterTransform->Forward() * attack.Radius;
    area.Radius = attack.Radius;
    area.UnitsInAreaResult = _targetSkillDataWrapper.UnitsInAreaResult.get();
    area.DamageOptions = attack.Options;
    area.WorldEntity = _basicSkillDataWrapper.WorldEntity;
    CombatUtil::DealDamageInRadius(area);
}

void MeleeBasicAttackComponent::EndSkillCast() {
    _canBeCanceled = true;
    if (!_casting) return;
    _casting = false;
    SkillUtil::CancelBasicSkillDataWrapper(_basicSkillDataWrapper, _attackSpeed);
    NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
    if (_basicSkillDataWrapper.SkillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_basicSkillDataWrapper.SkillCaster);
    if (_basicSkillDataWrapper.Combatant != nullptr) CombatUtil::SetCurrentTarget(*_basicSkillDataWrapper.Combatant, nullptr);
}

}  // namespace Corvane::Gameplay::Unit::Npc
