/*
 * Runs area effects that follow the boss and strike nearby enemies one at a time, each with a line
 * and a hit. An apply event takes an instance from the pool, and OnUpdate then moves it, renews
 * its list and spends its strikes until its end time sends it back. The effects share one query
 * result but keep their own list, index and timers, so several can overlap. A strike can release
 * the whole skill, which is why the loop checks the boss again after it.
 */
#include "units/boss/skills/mage/BossMageFollowerAttackerLineRenderComponent.h"

#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Time.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/mage/MageSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/queries/QueryResult.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using GameLoop::GameLoopManager;
using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossMageFollowerAttackerLineRenderComponent::Setup() {
    if (!TakeBoss()) return false;
    ScaleAttackRange(Definition.DamageSettings);
    SetupBasicWrapper(true, true, false);
    // The listing query's own result; the effects keep weak copies of what it found.
    SetupTargetWrapper(ListedCapacity);
    _instances.clear();
    _instances.reserve(4);
    _pool.clear();
    // One instance is made ahead, so the first apply event finds it ready.
    _pool.push_back(std::make_unique<FollowerAttackerInstance>());
    if (_bossType.Controller == Bosses::BossController::AI) SetupFindAndFollow(Definition.DamageSettings.AttackRange, true);
    SetAttackSpeed();
    return true;
}

void BossMageFollowerAttackerLineRenderComponent::Cast() { CastHereOrApproach(); }

void BossMageFollowerAttackerLineRenderComponent::InnerCast() {
    StartCast();
    PlayAnimatedBody();
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayOnCastCameraEffects();
}

void BossMageFollowerAttackerLineRenderComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxReparented();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        StartEffect();
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossMageFollowerAttackerLineRenderComponent::StartEffect() {
    Platform::Transform* t = _boss->GetTransform();
    if (t == nullptr) return;
    std::unique_ptr<FollowerAttackerInstance> effect;
    // A new instance is made just when the pool has none free; it joins the pool when it ends, so
    // later casts reuse it.
    if (_pool.empty()) {
        effect = std::make_unique<FollowerAttackerInstance>();
    } else {
        effect = std::move(_pool.back());
        _pool.pop_back();
    }
    const float now = Platform::Time::time();
    effect->GfxInstance = IBossSkillServices::Current().PlayPooledGfxAtPosition(Definition.AreaGfxId, t->Position(), t->LocalScale(), _attackSpeed);
    // Duration and both intervals are divided by the attack speed, so a faster boss packs the same
    // work into less time: 6 seconds with a listing every 2 becomes 3 seconds with one every 1 at
    // speed 2.
    effect->EndTime = now + Definition.Duration / _attackSpeed;
    // Both timers are due at once, so the first update lists the enemies and strikes without
    // waiting.
    effect->NextQueryTime = now;
    effect->NextDamageTime = now;
    effect->CurrentEntityIndex = 0;
    _instances.push_back(std::move(effect));
    if (!_registeredOnUpdate) GameLoopManager::RegisterUpdate(this);
}

void BossMageFollowerAttackerLineRenderComponent::OnUpdate() {
    if (_boss == nullptr) {
        StopEffects();
        return;
    }
    const float now = Platform::Time::time();
    auto& services = IBossSkillServices::Current();
    // The index moves on only at the end of the body: freeing an effect slides the next one into
    // its place, and stepping then would skip it.
    for (std::size_t i = 0; i < _instances.size();) {
        FollowerAttackerInstance& effect = *_instances[i];
        // The end is tested before anything else, so an effect whose time is up neither lists nor
        // strikes again.
        if (now >= effect.EndTime) {
            services.StopGfx(effect.GfxInstance, false);
            FreeEffect(i);
            continue;
        }
        services.MoveGfx(effect.GfxInstance, BossPosition());
        if (now >= effect.NextQueryTime) {
            CacheNearbyEnemies(effect);
            effect.NextQueryTime = now + Definition.CheckInterval / _attackSpeed;
            // A fresh list makes a strike due at once, cutting short the wait in progress: with a
            // listing at 11.0, a strike planned for 11.2 comes at 11.0.
            effect.NextDamageTime = now;
        }
        if (now >= effect.NextDamageTime) {
            // The wait varies by a fifth either way: an interval of 0.5 gives 0.4 to 0.6 seconds
            // at speed 1, and 0.2 to 0.3 at speed 2.
            effect.NextDamageTime = now + Definition.DamageInterval * Wrappers::CVRandom::GlobalRandom().RangeF(0.8f, 1.2f) / _attackSpeed;
            // Once the list is used up, nothing is struck until the next listing. If the listing
            // comes sooner, the enemies not yet reached are dropped with the old list.
            if (effect.CurrentEntityIndex < static_cast<int>(effect.EntitiesToDamage.size())) {
                // The entry is copied and the index advanced before the strike, since a release
                // during it clears the list that holds the entry.
                const Listed listed = effect.EntitiesToDamage[static_cast<std::size_t>(effect.CurrentEntityIndex++)];
                DoDamageOn(listed);
                // The strike may have ended the fight and released this skill.
                if (_boss == nullptr) return;
            }
        }
        ++i;
    }
    if (_instances.empty() && _registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
}

void BossMageFollowerAttackerLineRenderComponent::CacheNearbyEnemies(FollowerAttackerInstance& effect) {
    effect.EntitiesToDamage.clear();
    effect.CurrentEntityIndex = 0;
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (found == nullptr) return;
    // AttackRange is the search radius around the boss here; DamageRadius only spreads the starts
    // of the lines.
    CombatUtil::GetEnemiesInArea(*_boss, BossPosition(), Definition.DamageSettings.AttackRange, *found);
    for (int k = 0; k < found->Data.Count; ++k) {
        IEntity* unit = found->Data[k];
        auto* world = unit != nullptr ? unit->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent) : nullptr;
        // The id is kept beside the weak reference so that DoDamageOn can tell whether the object
        // still stands for the same unit.
        if (world != nullptr) effect.EntitiesToDamage.push_back({Placeables::UnitPart<Components::WorldEntityComponent>(world), unit->Id()});
    }
    // The result is shared by the running effects, so it is emptied as soon as this list has what
    // it needs.
    found->Data.Clear();
}

void BossMageFollowerAttackerLineRenderComponent::DoDamageOn(const Listed& listed) {
    // Dead, gone or back in its pool since the listing: the strike is spent.
    Components::WorldEntityComponent* world = MageSkillUtil::StillThere(listed.World, listed.EntityId);
    if (world == nullptr || world->Transform == nullptr) return;
    IEntity* unit = world->Entity();
    auto* alive = unit->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    if (alive == nullptr) return;
    const Platform::Vector3 to = world->Transform->Position();
    DamageOptions options = Definition.DamageSettings.DamageOptions;
    options.Damage = Definition.DamageSettings.Damage;
    // The line starts at a random spot around the boss. Its height is then replaced, not added to:
    // with the boss at height 3 it still starts at 10.
    Platform::Vector3 from = BossPosition() + Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(Definition.DamageSettings.DamageRadius);
    from.y = LineStartHeight;
    const Platform::Vector3 scale = _boss->GetTransform() != nullptr ? _boss->GetTransform()->LocalScale() : Platform::Vector3(1, 1, 1);
    IBossSkillServices::Current().PlayPooledLineGfxAtPosition(Definition.LineRenderId, from, to, Definition.LineRadius, Definition.LineRadius, scale,
                                                              _attackSpeed);
    // The hit comes last: it may fire the boss's trinkets, or end the fight.
    CombatUtil::DoDamage(_boss->CombatantComponent, *alive, options);
}

// Takes an effect off the running list and returns it to the pool. Both callers stop its gfx
// first, because the handle is dropped here.
void BossMageFollowerAttackerLineRenderComponent::FreeEffect(std::size_t index) {
    std::unique_ptr<FollowerAttackerInstance> effect = std::move(_instances[index]);
    _instances.erase(_instances.begin() + static_cast<std::ptrdiff_t>(index));
    effect->GfxInstance = {};
    // Clearing a vector keeps its capacity, so the next use of this instance can fill the list
    // without allocating up to that size.
    effect->EntitiesToDamage.clear();
    _pool.push_back(std::move(effect));
}

void BossMageFollowerAttackerLineRenderComponent::StopEffects() {
    while (!_instances.empty()) {
        IBossSkillServices::Current().StopGfx(_instances.back()->GfxInstance, false);
        // Working from the back means no other effect has to shift.
        FreeEffect(_instances.size() - 1);
    }
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
}

void BossMageFollowerAttackerLineRenderComponent::CancelCast() {
    // Running effects go on.
    CancelKeepingPlaced();
}

void BossMageFollowerAttackerLineRenderComponent::Bake() {
    if (_boss == nullptr) return;
    auto& services = IBossSkillServices::Current();
    services.BakeSkillSettings(Settings(), *_boss);
    services.AddGFXToBeBaked(Definition.AreaGfxId, 5);
    services.AddGFXToBeBaked(Definition.LineRenderId, 5);
}

void BossMageFollowerAttackerLineRenderComponent::Release() {
    // A released skill keeps no running effect: they stop and it leaves the frame loop.
    StopEffects();
    // StopEffects has just moved the running instances into the pool, so the pool is emptied after
    // it.
    _pool.clear();
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
