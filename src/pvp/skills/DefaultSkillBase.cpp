#include "pvp/skills/DefaultSkillBase.h"

#include "level/presentation/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/match/MultiplayerPositionUtil.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/TeamUtil.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Skills::SkillUtil;
using Npc::NpcSkillUtil;

DefaultSkillBase::DefaultSkillBase(const DefaultSkillBase& other)
    : MultiplayerSkillComponent(other), IBakeableMultiplayerSkill(), BasicDefinition(other.BasicDefinition), MovementTimeout(other.MovementTimeout) {}

bool DefaultSkillBase::Setup() {
    _canBeCancelled = true;
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    NpcSkillUtil::SetupMovementSkillDataWrapper(_movementSkillDataWrapper, *owner, Gameplay::Callbacks::Action<>(this, &DefaultSkillBase::OnReachTarget),
                                                [this] { return GetBestPosition(); });
    _targetSkillDataWrapper = SkillUtil::SetupTargetSkillDataWrapper(TargetQueryCapacity);
    _basicSkillDataWrapper = SkillUtil::SetupBasicSkillDataWrapper(
        *owner, [this](int id) { OnAnimationEvent(id); }, [this] { OnAnimationFinished(); },
        Gameplay::Callbacks::Action<Components::CombatantComponent*>(this, &DefaultSkillBase::OnTargetChange));
    _casterTransform = _basicSkillDataWrapper.WorldEntity != nullptr ? _basicSkillDataWrapper.WorldEntity->Transform : nullptr;
    _attribute = _basicSkillDataWrapper.AttributeComponent;
    SubSetup();
    return _basicSkillDataWrapper.Combatant != nullptr && _basicSkillDataWrapper.SkillCaster != nullptr &&
           _basicSkillDataWrapper.AnimationComponent != nullptr && _movementSkillDataWrapper.MovementComponent != nullptr;
}

void DefaultSkillBase::Bake(const MultiplayerModelInfo* modelInfo) {
    Npc::INpcPresentation::BakeGfxIfAny(BasicDefinition.Cast.Gfx.Get());
    // The model's clips give the cast animations their lengths and event times; an animation the
    // model lacks keeps its own.
    if (modelInfo != nullptr && modelInfo->Animator != nullptr) SkillUtil::BakeSkillAnimations(*modelInfo->Animator, BasicDefinition.Cast.Animations);
    SubBake(modelInfo);
}

void DefaultSkillBase::Release() {
    // A cast under way ends first: its timeline, follower and target watch would reach this skill.
    if (_casting) EndSkillCast();
    SubRelease();
    SkillUtil::ReleaseBasicSkillDataWrapper(_basicSkillDataWrapper);
    SkillUtil::ReleaseTargetSkillDataWrapper(_targetSkillDataWrapper);
    NpcSkillUtil::ReleaseMovementSkillDataWrapper(_movementSkillDataWrapper);
    _casterTransform = nullptr;
    _attribute = nullptr;
}

Platform::Vector3 DefaultSkillBase::OwnPosition() const { return _casterTransform != nullptr ? _casterTransform->Position() : Platform::Vector3{}; }

IEntity* DefaultSkillBase::CurrentTarget() const {
    return _basicSkillDataWrapper.Combatant != nullptr ? CombatUtil::GetCurrentTarget(*_basicSkillDataWrapper.Combatant) : nullptr;
}

bool DefaultSkillBase::FindTarget() {
    if (BasicDefinition.FindTargetType == FindTargetType::CUSTOM) return CustomFindTarget();
    IEntity* owner = Entity();
    auto* combatant = _basicSkillDataWrapper.Combatant;
    if (owner == nullptr || combatant == nullptr) return false;
    return MultiplayerSkillUtil::FindTarget(*owner, BasicDefinition.FindTargetType, BasicDefinition.Team, *combatant, OwnPosition());
}

void DefaultSkillBase::Cast() {
    _canBeCancelled = true;
    if (Entity() == nullptr || _basicSkillDataWrapper.SkillCaster == nullptr || _basicSkillDataWrapper.Combatant == nullptr) return;
    if (!FindTarget()) {
        lowerPriority = true;
        return;
    }
    attackSpeed = _attribute != nullptr ? SafeAttackSpeed(CombatUtil::MultiplayerGetCurrentAttackSpeed(*_attribute, _basicSkillDataWrapper.StatusComponent))
                                        : 1.0f;
    SubCast();
    PlaySound(Sound::MultiplayerSoundType::ON_CAST);
    _casting = true;
    SkillUtil::StartAttackSkillCast(*this, *_basicSkillDataWrapper.SkillCaster, *_basicSkillDataWrapper.Combatant,
                                    _basicSkillDataWrapper.OnTargetChangeDelegate);
    if (BasicDefinition.Basic.PositionChooserType == Skills::SkillCastPositionChooserType::AnyPosition) {
        StartSkillCast();
        return;
    }
    movementEndTime = Platform::Time::time() + MovementTimeout;
    NpcSkillUtil::FollowTarget(_movementSkillDataWrapper);
}

Platform::Vector3 DefaultSkillBase::GetBestPosition() {
    const Platform::Vector3 own = OwnPosition();
    const auto chooser = BasicDefinition.Basic.PositionChooserType;
    if (BasicDefinition.FindTargetType == FindTargetType::SELF) return own;
    if (chooser == Skills::SkillCastPositionChooserType::MaxRange && Platform::Time::time() > movementEndTime) return own;
    if (CurrentTarget() == nullptr && !FindTarget()) EndSkillCast();
    IEntity* target = CurrentTarget();
    IEntity* owner = Entity();
    if (target == nullptr || owner == nullptr) return own;
    const auto& attack = BasicDefinition.Attack;
    auto* world = target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    const float distance = world != nullptr && world->Transform != nullptr ? Platform::Vector3::Distance(world->Transform->Position(), own) : 0.0f;
    if (IsBasicAttack() && chooser == Skills::SkillCastPositionChooserType::MaxRange && distance > attack.MinimumRange && distance <= attack.Range) {
        return own;
    }
    if (IsBasicAttack() && chooser == Skills::SkillCastPositionChooserType::ClosestToMe && distance <= attack.Range) return own;
    return MultiplayerPositionUtil::GestBestPositionToCastMultiplayer(*owner, *target, attack.Range + attack.Radius, attack.MinimumRange, chooser);
}

void DefaultSkillBase::OnReachTarget() {
    if (!_casting || _animating) return;
    const auto& attack = BasicDefinition.Attack;
    if (IsBasicAttack() && attack.Range < MeleeRangeLimit && Platform::Time::time() < movementEndTime) {
        IEntity* target = CurrentTarget();
        auto* world = target != nullptr ? target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent) : nullptr;
        if (world == nullptr || world->Transform == nullptr) return;
        if (Platform::Vector3::Distance(world->Transform->Position(), OwnPosition()) > attack.Range + MeleeArrivalSlack) return;
    }
    StartSkillCast();
}

void DefaultSkillBase::StartSkillCast() {
    _canBeCancelled = false;
    // Each cast counts its applies from 0, whatever a cast ended from its own Apply left behind.
    _applyCount = 0;
    _skillCastSoundResult = {};
    PlaySound(Sound::MultiplayerSoundType::ON_SKILL_CAST);
    SubStartSkillCast();
    // A hook that ended the cast (its target gone) leaves nothing to animate: no timeline, no cooldown.
    if (!_casting) return;
    NpcSkillUtil::StopFollowingTarget(_movementSkillDataWrapper);
    if (BasicDefinition.Cast.Animations.empty()) {
        // Nothing to play: the cast ends rather than wait for an animation that never finishes.
        EndSkillCast();
        return;
    }
    const Skills::SkillAnimation& animation = BasicDefinition.Cast.GetRandomAnimation();
    _animating = true;
    CountCast();
    SkillUtil::PlaySkillAnimation(_basicSkillDataWrapper, animation, attackSpeed);
    if (!_casting) return;
    NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
    auto* combatant = _basicSkillDataWrapper.Combatant;
    if (BasicDefinition.FindTargetType != FindTargetType::SELF && _basicSkillDataWrapper.WorldEntity != nullptr) {
        SkillUtil::LookAtTarget(*combatant, *_basicSkillDataWrapper.WorldEntity);
    }
    SkillUtil::UnregisterFromTargetDeath(*combatant, _basicSkillDataWrapper.OnTargetChangeDelegate);
    SkillUtil::StartSkillCooldown(*_basicSkillDataWrapper.SkillCaster, 1.0f, *this);
}

void DefaultSkillBase::OnAnimationEvent(int eventId) {
    if (!_casting) return;
    if (eventId == Skills::SkillEventsIds::OnStartAnimation()) {
        Platform::GameObject* gfx = BasicDefinition.Cast.Gfx.Get();
        if (gfx != nullptr && _casterTransform != nullptr && Npc::INpcPresentation::Current != nullptr) {
            Npc::INpcPresentation::Current->PlayPooledGfxAt(*gfx, *_casterTransform, _casterTransform->LocalScale(), attackSpeed);
        }
        SubStartAnimation();
        return;
    }
    if (eventId == Skills::SkillEventsIds::OnSkillApply()) {
        Apply();
        RaiseApply();
        ResetCastPitch();
        PlaySound(Sound::MultiplayerSoundType::ON_APPLY);
    }
}

void DefaultSkillBase::EndSkillCast() {
    _applyCount = 0;
    _canBeCancelled = true;
    if (!_casting) return;
    _casting = false;
    _animating = false;
    SkillUtil::CancelBasicSkillDataWrapper(_basicSkillDataWrapper, 1.0f);
    NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
    if (_basicSkillDataWrapper.SkillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_basicSkillDataWrapper.SkillCaster);
    if (_basicSkillDataWrapper.Combatant != nullptr) CombatUtil::SetCurrentTarget(*_basicSkillDataWrapper.Combatant, nullptr);
    PlaySound(Sound::MultiplayerSoundType::ON_END_CAST);
    SubEndSkillCast();
}

void DefaultSkillBase::PlaySound(Sound::MultiplayerSoundType type) {
    const Sound::MultiplayerSkillSoundGroup* group = BasicDefinition.Sounds();
    if (group == nullptr || Entity() == nullptr) return;
    auto result = Gameplay::Sound::SoundUtil::PlaySound(*Entity(), group, type, false);
    if (type == Sound::MultiplayerSoundType::ON_SKILL_CAST) _skillCastSoundResult = result;
}

void DefaultSkillBase::ResetCastPitch() {
    // The audio layer keeps a variation's pitch as it was started; forgetting the handle is all that
    // is left of the reset.
    _skillCastSoundResult = {};
}

Skills::SkillPriority DefaultSkillBase::CalculatePriority(Components::SkillCasterComponent& caster) {
    if (lowerPriority) {
        lowerPriority = false;
        return SkillUtil::GetMinPriority(*this);
    }
    return SkillUtil::GetDefaultPriority(caster, *this);
}

bool DefaultSkillBase::IsAvailable() {
    IEntity* owner = Entity();
    return owner != nullptr && SkillUtil::IsSkillAvailable(*owner, IsBasicAttack(), CurrentCooldown());
}

bool DefaultSkillBase::CheckIfTargetIsEnemyOnTaunt() {
    auto* combatant = _basicSkillDataWrapper.Combatant;
    if (combatant == nullptr || !CombatUtil::HasForcedTarget(*combatant) || _basicSkillDataWrapper.Unit == nullptr) return false;
    IEntity* target = CombatUtil::GetCurrentTarget(*combatant);
    auto* unit = target != nullptr ? target->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent) : nullptr;
    return unit != nullptr && TeamUtil::IsEnemy(_basicSkillDataWrapper.Unit->GetTeam(), unit->GetTeam());
}

void DefaultSkillBase::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    data.SkillName = Name;
    data.Cooldown = BasicDefinition.Basic.Cooldown;
    data.InitialCooldown = InitialCooldown;
    data.Multiplier = BasicDefinition.Attack.Damage;
    data.ActiveSkillAditionalInformation = {
        ActiveSkillEffect(SkillExtraInformation::DMGPERCENTAGE, BasicDefinition.Attack.Damage, POCO::Multiplayer::MinionStat::ATTACK)};
}

}  // namespace Corvane::Multiplayer
