/*
 * Takes one cast from the walk to its end, with _casting and _animating as the state that decides
 * which callbacks still count. Cast either starts at once or follows the target, in which case
 * GetBestPosition steers the walk and OnReachTarget starts the swing. StartSkillCast plays the
 * animation, whose events come back through OnAnimationEvent and lead to Apply. The animation's
 * finish, a target change, a failed target search and Release end the cast through EndSkillCast.
 */
#include "pvp/skills/DefaultSkillBase.h"

#include "core/pools/scene/ScenePool.h"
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

// Fails without an owner, cast parts or an animation component. BindParts takes pointers out of
// the wrapper, among them the address of its own delegate, so the wrapper is built first and has
// to stay in place until Release. SubSetup runs after the binding, even when the result turns out
// false.
bool DefaultSkillBase::Setup() {
    _canBeCancelled = true;
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    SetupMovementAndTargets(*owner);
    _basicSkillDataWrapper = SkillUtil::SetupBasicSkillDataWrapper(
        *owner, [this](int id) { OnAnimationEvent(id); }, [this] { OnAnimationFinished(); },
        Gameplay::Callbacks::Action<Components::CombatantComponent*>(this, &DefaultSkillBase::OnTargetChange));
    auto& parts = _basicSkillDataWrapper;
    BindParts(parts.WorldEntity, parts.Combatant, parts.SkillCaster, parts.AttributeComponent, parts.StatusComponent, &parts.OnTargetChangeDelegate);
    SubSetup();
    return HasCastParts() && parts.AnimationComponent != nullptr;
}

// Notes the number of copies beside the visual, so that Release gives back as many as were added.
// A visual pooled twice gets two entries.
void DefaultSkillBase::PoolGfx(Platform::GameObject* gfx, int copies) {
    if (gfx == nullptr) return;
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(gfx, copies);
    _pooled.push_back({Platform::ObjectRef<Platform::GameObject>(gfx), copies});
}

void DefaultSkillBase::Release() {
    // A cast under way ends first: its timeline, follower and target watch would reach this skill.
    if (_casting) EndSkillCast();
    GiveBackCastGfx();
    GiveBackSoundGroup();
    SubRelease();
    for (const PooledGfx& pooled : _pooled) Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(pooled.Gfx.Get(), pooled.Copies);
    _pooled.clear();
    SkillUtil::ReleaseBasicSkillDataWrapper(_basicSkillDataWrapper);
    ReleaseMovementAndTargets();
}

void DefaultSkillBase::Cast() {
    if (!BeginCast()) return;
    if (BasicDefinition.Basic.PositionChooserType == Skills::SkillCastPositionChooserType::AnyPosition) {
        StartSkillCast();
        return;
    }
    FollowTarget();
}

// Answers where to stand; the caster's own position means staying put. A self-cast, a MaxRange
// walk past movementEndTime, a missing target and a basic attack already well placed give that
// answer. The rest goes to the position search, with the attack's radius added to its range.
Platform::Vector3 DefaultSkillBase::GetBestPosition() {
    const Platform::Vector3 own = OwnPosition();
    const auto chooser = BasicDefinition.Basic.PositionChooserType;
    if (BasicDefinition.FindTargetType == FindTargetType::SELF) return own;
    if (chooser == Skills::SkillCastPositionChooserType::MaxRange && Platform::Time::time() > movementEndTime) return own;
    // A failed search ends the cast but not this method: the target is read again below, and a
    // null one gives the caster's own position.
    if (CurrentTarget() == nullptr && !FindTarget()) EndSkillCast();
    IEntity* target = CurrentTarget();
    IEntity* owner = Entity();
    if (target == nullptr || owner == nullptr) return own;
    const auto& attack = BasicDefinition.Attack;
    auto* world = target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    const float distance = world != nullptr && world->Transform != nullptr ? Platform::Vector3::Distance(world->Transform->Position(), own) : 0.0f;
    // Both bounds matter here: with MinimumRange 2 and Range 10, a caster at distance 6 or 10
    // stays, while one at 2 or 11 goes on to the position search.
    if (IsBasicAttack() && chooser == Skills::SkillCastPositionChooserType::MaxRange && distance > attack.MinimumRange && distance <= attack.Range) {
        return own;
    }
    if (IsBasicAttack() && chooser == Skills::SkillCastPositionChooserType::ClosestToMe && distance <= attack.Range) return own;
    return MultiplayerPositionUtil::GestBestPositionToCastMultiplayer(*owner, *target, attack.Range + attack.Radius, attack.MinimumRange, chooser);
}

void DefaultSkillBase::OnReachTarget() {
    // An arrival reported during the swing would otherwise start it a second time.
    if (!_casting || _animating) return;
    const auto& attack = BasicDefinition.Attack;
    if (IsBasicAttack() && attack.Range < MeleeRangeLimit && Platform::Time::time() < movementEndTime) {
        IEntity* target = CurrentTarget();
        auto* world = target != nullptr ? target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent) : nullptr;
        if (world == nullptr || world->Transform == nullptr) return;
        // Still too far, so the cast stays open for a later arrival. With Range 1.5, a target 4.5
        // away lets the swing start and one 5 away does not, until movementEndTime passes and the
        // distance no longer counts.
        if (Platform::Vector3::Distance(world->Transform->Position(), OwnPosition()) > attack.Range + MeleeArrivalSlack) return;
    }
    StartSkillCast();
}

namespace {
// Made as the program loads, not at its first use: a first use in a fight would register its
// destructor then, and the exit list grows by allocating.
const Skills::SkillAnimation NoDefaultCastAnimation{};
}  // namespace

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
    // No animation to choose from: the empty one plays, whose timeline ends at once with no event.
    const Skills::SkillAnimation& animation =
        BasicDefinition.Cast.Animations.empty() ? NoDefaultCastAnimation : BasicDefinition.Cast.GetRandomAnimation();
    // Raised before the timeline starts, because the empty animation can finish inside
    // PlaySkillAnimation. EndSkillCast then lowers the flag; raised afterwards, it would outlive
    // the cast and make OnReachTarget ignore the next one.
    _animating = true;
    CountCast();
    SkillUtil::PlaySkillAnimation(_basicSkillDataWrapper, animation, attackSpeed);
    // A timeline that finished inside the call has already been cleaned up by EndSkillCast, so the
    // turn to the target and the cooldown are skipped.
    if (!_casting) return;
    NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
    auto* combatant = _basicSkillDataWrapper.Combatant;
    if (BasicDefinition.FindTargetType != FindTargetType::SELF && _basicSkillDataWrapper.WorldEntity != nullptr) {
        SkillUtil::LookAtTarget(*combatant, *_basicSkillDataWrapper.WorldEntity);
    }
    // The swing is committed: the target's death no longer reaches EndSkillCast through this
    // delegate. An Apply must therefore cope with a target that is gone.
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
        // Apply may itself end the cast, as a skill whose target is gone does. The steps after it
        // still run, so they can follow EndSkillCast.
        Apply();
        RaiseApply();
        ResetCastPitch(true);
        PlaySound(Sound::MultiplayerSoundType::ON_APPLY);
    }
}

// May be called more than once: without a cast it resets the apply count and the cancel flag, then
// returns.
void DefaultSkillBase::EndSkillCast() {
    _applyCount = 0;
    _canBeCancelled = true;
    if (!_casting) return;
    // Lowered before the calls below, so that one of them leading back here, through a target
    // change for instance, stops at the check above.
    _casting = false;
    _animating = false;
    SkillUtil::CancelBasicSkillDataWrapper(_basicSkillDataWrapper, 1.0f);
    NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
    if (_basicSkillDataWrapper.SkillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_basicSkillDataWrapper.SkillCaster);
    if (_basicSkillDataWrapper.Combatant != nullptr) CombatUtil::SetCurrentTarget(*_basicSkillDataWrapper.Combatant, nullptr);
    PlaySound(Sound::MultiplayerSoundType::ON_END_CAST);
    SubEndSkillCast();
}

// True for a forced target that belongs to a unit of an enemy team; a missing combatant, unit or
// target gives false.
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
    // Assigned rather than appended, so repeated calls leave one entry, and an override can call
    // this first and then add its own.
    data.ActiveSkillAditionalInformation = {
        ActiveSkillEffect(SkillExtraInformation::DMGPERCENTAGE, BasicDefinition.Attack.Damage, POCO::Multiplayer::MinionStat::ATTACK)};
}

}  // namespace Corvane::Multiplayer
