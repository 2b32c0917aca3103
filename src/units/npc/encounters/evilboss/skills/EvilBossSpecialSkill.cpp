/*
 * Runs a special skill of the evil boss as a chain of callbacks. Cast starts the walk to the arena
 * centre and OnCast begins the cast; from there the events and ends of the animations lead on
 * through summons, jump and fall. Leave hides the boss and the chain then rests until a derived
 * skill calls OnFallCast, after which Land gives back status, flags and health bar. The members
 * _casting and _away tell how far the chain has come and keep steps from running twice. Setup has
 * to come before Cast, and Release unbinds what Setup bound.
 */
#include "units/npc/encounters/evilboss/skills/EvilBossSpecialSkill.h"

#include <algorithm>
#include <span>

#include "core/util/CVRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/encounters/IEncounterPresentation.h"
#include "units/npc/skills/NpcSkillUtil.h"
#include "units/npc/skills/NpcSummonConfig.h"

namespace Corvane::Gameplay::Unit::Encounters {

using Skills::SkillEventsIds;
using Skills::SkillUtil;

namespace {

// Leave adds this set and Land removes it, so both must go on using the same constant.
constexpr std::uint32_t AwayStatus = EntityStatus::Paused | EntityStatus::Disabled;

// Both specials walk the boss to the arena centre.
Platform::Vector3 ArenaCentre() { return {0.0f, 0.0f, 0.0f}; }

}  // namespace

// Gives false without an owner, and also when the owner lacks a skill caster or an animation
// component; in that second case the wrappers have already been filled, so Release still has
// something to undo.
bool EvilBossSpecialSkill::Setup() {
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    _canBeCanceled = false;
    _basicSkillDataWrapper = SkillUtil::SetupBasicSkillDataWrapper(*owner, {}, {}, {});
    SetAnimationCallbacks(AnimationStage::Cast);
    Npc::NpcSkillUtil::SetupMovementSkillDataWrapper(_movementSkillDataWrapper, *owner,
                                                     Callbacks::Action<>(this, &EvilBossSpecialSkill::OnCast), ArenaCentre);
    _aliveEntityComponent = &EntityUtil::GetAlive(owner);
    _casterTransform = _basicSkillDataWrapper.WorldEntity != nullptr ? _basicSkillDataWrapper.WorldEntity->Transform : nullptr;
    // The summons are watched from the cast's frame on: their room is made here, not mid-fight.
    _watched.reserve(static_cast<std::size_t>(std::max(0, SummonedByACast())));
    const int level = _basicSkillDataWrapper.Unit != nullptr ? _basicSkillDataWrapper.Unit->GetLevel() : 1;
    for (Npc::NpcSummonConfig* config : SpawnConfigurations()) {
        // Summons have a quarter of the boss's level, rounded down but at least 1: level 30 gives
        // 7, level 3 gives 1.
        config->Options.Level = std::max(1, level / 4);
        if (_basicSkillDataWrapper.Unit != nullptr) config->Options.TeamToSet = _basicSkillDataWrapper.Unit->GetTeam();
        config->Options.OverrideTeam = true;
    }
    return _basicSkillDataWrapper.SkillCaster != nullptr && _basicSkillDataWrapper.AnimationComponent != nullptr;
}

// The order matters: the death handlers come off first, then a running cast is cancelled while its
// wrapper is still bound, and only then are the wrappers and the definition released.
void EvilBossSpecialSkill::Release() {
    ForgetWatched();
    OnRelease();
    if (_casting) {
        SkillUtil::CancelBasicSkillDataWrapper(_basicSkillDataWrapper, 1.0f);
        _casting = false;
    }
    Npc::NpcSkillUtil::ReleaseMovementSkillDataWrapper(_movementSkillDataWrapper);
    SkillUtil::ReleaseBasicSkillDataWrapper(_basicSkillDataWrapper);
    ReleaseDefinition();
    for (Npc::NpcSummonConfig* config : SpawnConfigurations()) config->ToSpawn.Reset();
    _aliveEntityComponent = nullptr;
    // With this pointer null, animation events that arrive late do nothing, and OnFallCast returns
    // at once.
    _casterTransform = nullptr;
}

Skills::SkillPriority EvilBossSpecialSkill::CalculatePriority(Components::SkillCasterComponent& caster) {
    return SkillUtil::GetDefaultPriority(caster, *this);
}

float EvilBossSpecialSkill::EffectiveRange() const {
    return _basicSkillDataWrapper.Combatant != nullptr ? _basicSkillDataWrapper.Combatant->Range.CurrentValue : 0.0f;
}

// Only starts the walk; the skill cast itself begins in OnCast. From here until Finilize the skill
// reports that it cannot be cancelled.
void EvilBossSpecialSkill::Cast() {
    _canBeCanceled = false;
    // Once per component life.
    _canBeCasted = false;
    Npc::NpcSkillUtil::FollowTarget(_movementSkillDataWrapper);
}

void EvilBossSpecialSkill::OnCast() {
    auto* caster = _basicSkillDataWrapper.SkillCaster;
    // Comes before the null test, so the walk ends even when there is no caster to go on with.
    Npc::NpcSkillUtil::StopFollowingTarget(_movementSkillDataWrapper);
    if (caster == nullptr) return;
    _deadWatchedUnits = 0;
    // Must precede PlaySkillAnimation, which starts the animation with whatever callbacks the
    // wrapper holds at that moment.
    SetAnimationCallbacks(AnimationStage::Cast);
    _casting = true;
    SkillUtil::StartSkillCast(*this, *caster);
    SkillUtil::PlaySkillAnimation(_basicSkillDataWrapper, CastAnimation().Animation, 1.0f);
    if (_movementSkillDataWrapper.MovementComponent != nullptr) MovementUtil::StopMovement(*_movementSkillDataWrapper.MovementComponent);
}

void EvilBossSpecialSkill::SetAnimationCallbacks(AnimationStage stage) {
    // The animation manager takes copies as each animation starts, so the callbacks of the animation
    // that runs stay as they were. Each carries its stage, not a member function's address: the skill
    // and a stage fit the callback's own room, so neither setting them nor the manager's copies
    // allocate, where the address (twice a pointer's size) made each a heap object mid-fight.
    _basicSkillDataWrapper.OnAnimationEventDelegate = [this, stage](int id) { OnStageAnimationEvent(stage, id); };
    _basicSkillDataWrapper.OnAnimationFinishedDelegate = [this, stage] { OnStageAnimationFinish(stage); };
}

void EvilBossSpecialSkill::OnStageAnimationEvent(AnimationStage stage, int eventId) {
    switch (stage) {
        case AnimationStage::Cast: OnCastAnimationEvent(eventId); break;
        case AnimationStage::Jump: OnJumpAnimationEvent(eventId); break;
        case AnimationStage::Fall: OnFallAnimationEvent(eventId); break;
    }
}

void EvilBossSpecialSkill::OnStageAnimationFinish(AnimationStage stage) {
    switch (stage) {
        case AnimationStage::Cast: OnCastAnimationFinish(); break;
        case AnimationStage::Jump: OnJumpAnimationFinish(); break;
        case AnimationStage::Fall: OnFallAnimationFinish(); break;
    }
}

void EvilBossSpecialSkill::PlayGfxAtCaster(Platform::GameObject* gfx) {
    if (gfx != nullptr && _casterTransform != nullptr && IUnitPresentation::Current != nullptr) {
        IUnitPresentation::Current->PlayGfxOnUnit(*gfx, *_casterTransform, 1.0f);
    }
}

// Event ids other than these two are ignored. Summon runs once for every apply event the animation
// sends.
void EvilBossSpecialSkill::OnCastAnimationEvent(int eventId) {
    if (_casterTransform == nullptr) return;
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayGfxAtCaster(CastAnimation().Gfx.Get());
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        Summon();
    }
}

void EvilBossSpecialSkill::OnCastAnimationFinish() { OnJumpCast(); }

void EvilBossSpecialSkill::OnJumpAnimationEvent(int eventId) {
    if (_casterTransform != nullptr && eventId == SkillEventsIds::OnSkillApply()) Leave();
}

void EvilBossSpecialSkill::OnFallAnimationEvent(int eventId) {
    if (_casterTransform != nullptr && eventId == SkillEventsIds::OnSkillApply()) PlayGfxAtCaster(FallAnimation().Gfx.Get());
}

void EvilBossSpecialSkill::OnFallAnimationFinish() { Land(); }

// The end of the cast animation leads here. The callbacks are switched to the jump before its
// animation starts; otherwise its apply event would be handled as the cast's and summon again
// instead of calling Leave.
void EvilBossSpecialSkill::OnJumpCast() {
    SetAnimationCallbacks(AnimationStage::Jump);
    if (auto* combatant = _basicSkillDataWrapper.Combatant) SkillUtil::UnregisterFromTargetDeath(*combatant, _basicSkillDataWrapper.OnTargetChangeDelegate);
    if (auto* caster = _basicSkillDataWrapper.SkillCaster) SkillUtil::StartSkillCooldown(*caster, 1.0f, *this);
    SkillUtil::PlaySkillAnimation(_basicSkillDataWrapper, JumpAnimation().Animation, 1.0f);
}

// Relies on its caller having tested _casterTransform. The _away test makes a second apply event
// harmless to the saved flags: with flags of 5, the first call saves 5 and clears them, and a
// second would save 0 in its place.
void EvilBossSpecialSkill::Leave() {
    IEntity* owner = Entity();
    if (owner == nullptr || _away) return;
    PlayGfxAtCaster(JumpAnimation().Gfx.Get());
    _cachedFlags = owner->Flags();
    _away = true;
    _casterTransform->GetGameObject()->SetActive(false);
    SetHealthBarAlpha(0.0f);
    if (auto* status = _basicSkillDataWrapper.StatusComponent) StatusUtil::AddStatus(*status, AwayStatus);
    owner->RemoveFlag(owner->Flags());
    // Last, so that the hook finds the boss already hidden and _away set; an override may even
    // call OnFallCast from here.
    OnAway();
}

// Does nothing unless the boss is away, so several calls start one fall. The boss is visible again
// from here on, but its status, flags and health bar come back only in Land.
void EvilBossSpecialSkill::OnFallCast() {
    if (!_away || _casterTransform == nullptr) return;
    _away = false;
    SetAnimationCallbacks(AnimationStage::Fall);
    _casterTransform->GetGameObject()->SetActive(true);
    SkillUtil::PlaySkillAnimation(_basicSkillDataWrapper, FallAnimation().Animation, 1.0f);
}

void EvilBossSpecialSkill::Land() {
    IEntity* owner = Entity();
    SetHealthBarAlpha(1.0f);
    if (auto* status = _basicSkillDataWrapper.StatusComponent) StatusUtil::RemoveStatus(*status, AwayStatus);
    if (owner != nullptr) {
        owner->AddFlag(_cachedFlags);
        // Added on top of the saved flags, because the boss may have left without them: saved
        // flags of 2 come back as 1572867.
        owner->AddFlag(LandingFlags);
    }
    Finilize();
}

// Closes a cast at most once: _casting is cleared before the caster is told, so a call made from
// within returns early. The skill becomes cancellable even if no cast was running.
void EvilBossSpecialSkill::Finilize() {
    _canBeCanceled = true;
    if (!_casting) return;
    _casting = false;
    if (auto* caster = _basicSkillDataWrapper.SkillCaster) SkillUtil::FinilizeSkillCast(*this, *caster);
}

// A cancel during the walk, before OnCast, finds _casting false, so Finilize then does not report
// an end to the caster.
void EvilBossSpecialSkill::CancelCast() {
    Npc::NpcSkillUtil::StopFollowingTarget(_movementSkillDataWrapper);
    SkillUtil::CancelBasicSkillDataWrapper(_basicSkillDataWrapper, 1.0f);
    OnCancel();
    Finilize();
}

Unit::Entity* EvilBossSpecialSkill::SummonUnit(const Npc::NpcSummonConfig& config, std::span<const AttributePercentageWrapper> attributesToScale,
                                               Platform::Vector3 position, Platform::Quaternion rotation, Platform::Vector3 scale, bool scaleAsBoss) {
    IEntity* owner = Entity();
    if (owner == nullptr || _casterTransform == nullptr) return nullptr;
    // Summon takes an offset from the caster, not a world position: with the boss at x 3 and a
    // requested x of 10, it gets 7.
    Unit::Entity* summoned = Npc::NpcSkillUtil::Summon(config, *owner, *_casterTransform, position - _casterTransform->Position(),
                                                       config.Options.Level, attributesToScale);
    if (summoned == nullptr) return nullptr;
    summoned->GetTransform()->SetRotation(rotation);
    if (auto* movement = summoned->GetEntityComponent<Components::MovementComponent>(EntityComponentIds::MovementComponent)) {
        // A random throw of 2 to 6 keeps units summoned at one spot from all landing together.
        const float distance = Wrappers::CVRandom::GlobalRandom().RangeF(2.0f, 6.0f);
        MovementUtil::StartKnockback(*movement, distance, position, 6.0f);
        // With scaleAsBoss the scale argument is ignored. A unit without a movement component is
        // neither thrown nor resized.
        summoned->GetTransform()->SetLocalScale(scaleAsBoss ? _casterTransform->LocalScale() : scale);
    }
    return summoned;
}

// An entity without a unit component is not watched, so its death will not count towards
// _deadWatchedUnits.
void EvilBossSpecialSkill::Watch(Unit::Entity& unit) {
    Components::IUnitComponent* component = EntityUtil::GetUnit(unit);
    if (component == nullptr) return;
    // The handler is built anew for registering and for removing, so an override of
    // WatchedDeathHandler has to return an equal one each time.
    component->GetOnLateDeathCallback().Register(WatchedDeathHandler());
    _watched.emplace_back(&unit);
}

void EvilBossSpecialSkill::StopWatching(Components::IUnitComponent& unit) {
    unit.GetOnLateDeathCallback().Unregister(WatchedDeathHandler());
    IEntity* dead = unit.Entity();
    // Also drops references whose unit is gone: of three entries, one gone and one just dead, one
    // remains.
    std::erase_if(_watched, [dead](const Platform::ObjectRef<Unit::Entity>& w) { return w.Get() == nullptr || w.Get() == dead; });
}

// The count belongs to the current cast, as OnCast sets it back to zero.
void EvilBossSpecialSkill::OnWatchedDeath(Components::IUnitComponent* unit) {
    if (unit == nullptr) return;
    StopWatching(*unit);
    ++_deadWatchedUnits;
}

// Removes the handlers directly rather than through StopWatching, which erases from _watched and
// would upset this loop.
void EvilBossSpecialSkill::ForgetWatched() {
    for (const Platform::ObjectRef<Unit::Entity>& watched : _watched) {
        Unit::Entity* unit = watched.Get();
        Components::IUnitComponent* component = unit != nullptr ? EntityUtil::GetUnit(*unit) : nullptr;
        if (component != nullptr) {
            component->GetOnLateDeathCallback().Unregister(WatchedDeathHandler());
        }
    }
    _watched.clear();
}

void EvilBossSpecialSkill::SetHealthBarAlpha(float alpha) {
    if (IEntity* owner = Entity(); owner != nullptr && IEncounterPresentation::Current != nullptr) {
        IEncounterPresentation::Current->SetHealthBarAlpha(*owner, alpha);
    }
}

}  // namespace Corvane::Gameplay::Unit::Encounters
