/*
 * Keeps the boss away while its summoned guards live and fires projectiles at the player's boss
 * meanwhile. Summon calls the guards, at once or through timers, and hands each one to Watch;
 * OnAway opens a firing stream and joins the frame loop. OnUpdate shoots when the stream is due
 * and compares the inherited _deadWatchedUnits with SpawnAmount to decide when the boss falls
 * back. Landed projectiles come back through CheckProjectileCollision, which deals the damage.
 */
#include "units/npc/encounters/evilboss/skills/SpecialProjectileFromAboveComponent.h"

#include <algorithm>

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "units/boss/controllers/IPlayerControlledBossSource.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/ProjectileFromAboveComponent.h"

namespace Corvane::Gameplay::Unit::Encounters::SpecialProjectileFromAbove {

using Skills::SkillUtil;

bool SpecialProjectileFromAboveComponent::Setup() {
    const bool ready = EvilBossSpecialSkill::Setup();
    _targetSkillDataWrapper = SkillUtil::SetupTargetSkillDataWrapper(TargetQueryCapacity);
    _instances.clear();
    // OnAway adds one stream per absence, and OnUpdate clears the list before the boss returns.
    _instances.reserve(1);
    // Each guard of a cast waits its delay as a pending summon.
    _pending.reserve(static_cast<std::size_t>(std::max(0, Definition.SpawnAmount)));
    _cachedDamageInArea = {};
    return ready && _basicSkillDataWrapper.Combatant != nullptr;
}

void SpecialProjectileFromAboveComponent::OnRelease() {
    // Cancelled first, so that no timer can summon a guard while the rest is being torn down.
    CancelPending();
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
    Npc::INpcProjectiles::ForgetIfAny(*this);
    SkillUtil::ReleaseTargetSkillDataWrapper(_targetSkillDataWrapper);
    _instances.clear();
}

void SpecialProjectileFromAboveComponent::Bake() {
    using Npc::INpcPresentation;
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.JumpAnimationDefinition.Gfx.Get(), 1);
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.FallAnimationDefinition.Gfx.Get(), 1);
    Npc::INpcProjectiles::BakeIfAny(Npc::NpcProjectileKind::ArcExplosive, Definition.Projectile.Get(), Definition.ProjectileCount);
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.SummonMultipleCastDefinition.Gfx.Get(), 1);
    if (Unit::Entity* guard = Definition.SpawnPointBaseConfig.ToSpawn.Get()) {
        Pool::Scene::ScenePool::AddEntityToBeBaked(guard, std::max(Definition.SpawnAmount, 0));
        if (auto* bakeable = dynamic_cast<Pool::Scene::IBakeable*>(guard)) bakeable->Bake();
    }
}

void SpecialProjectileFromAboveComponent::Summon() {
    for (int i = 0; i < Definition.SpawnAmount; ++i) SummonUnit(Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(GuardSpread));
}

void SpecialProjectileFromAboveComponent::SummonUnit(Platform::Vector3 offset) {
    if (Definition.SpawnPointBaseConfig.Delay <= 0.0f) {
        InnerSummonUnit(offset);
        return;
    }
    // One timer and one offset per guard.
    const int key = ++_nextKey;
    // Stored before the timer starts, so OnDelayedSummon has an entry to find. It searches by key
    // because erasing one guard shifts the others in the vector, which would make an index or a
    // pointer stale.
    _pending.push_back({key, offset, {}});
    _pending.back().Timer = Tasks::WaitForSecondsManager::WaitForSeconds(Definition.SpawnPointBaseConfig.Delay, [this, key] { OnDelayedSummon(key); });
}

void SpecialProjectileFromAboveComponent::OnDelayedSummon(int key) {
    auto it = std::find_if(_pending.begin(), _pending.end(), [key](const Pending& p) { return p.Key == key; });
    if (it == _pending.end()) return;
    // Copied out before the erase, which destroys the entry and invalidates the iterator.
    const Platform::Vector3 offset = it->Offset;
    _pending.erase(it);
    InnerSummonUnit(offset);
}

void SpecialProjectileFromAboveComponent::InnerSummonUnit(Platform::Vector3 offset) {
    if (_casterTransform == nullptr) return;
    // The caster's position is read when the guard appears, so a delayed guard is placed around
    // where the boss stands then, not where it stood when Summon ran.
    Unit::Entity* guard = EvilBossSpecialSkill::SummonUnit(Definition.SpawnPointBaseConfig, Definition.AttributesToScale,
                                                           _casterTransform->Position() + offset, _casterTransform->Rotation(),
                                                           {2.0f, 2.0f, 2.0f}, Definition.ScaleSize);
    if (guard != nullptr) {
        Watch(*guard);
    } else {
        // A guard that could not be called counts as fallen, or the boss would never come back.
        ++_deadWatchedUnits;
    }
}

void SpecialProjectileFromAboveComponent::CancelPending() {
    // The timer handles live in the entries, so they are cancelled before the list is cleared.
    for (const Pending& pending : _pending) Tasks::WaitForSecondsManager::CancelInstance(pending.Timer);
    _pending.clear();
}

void SpecialProjectileFromAboveComponent::OnAway() {
    // The first shot waits one full interval: away at 30.0 with an interval of 2, it falls due at
    // 32.0.
    _instances.push_back({Platform::Time::time() + Definition.ProjectileInterval});
    if (!_registeredOnUpdate) GameLoop::GameLoopManager::RegisterUpdate(this);
}

void SpecialProjectileFromAboveComponent::OnUpdate() {
    const float now = Platform::Time::time();
    for (ProjectileFromAboveInstance& stream : _instances) {
        if (stream.NextTickTime > now) continue;
        ShootProjectile();
        // An interval of 2 puts the next shot 1 to 3 seconds ahead. Counting from now and not from
        // the missed due time means a long frame is followed by one shot, not by a burst to catch
        // up.
        stream.NextTickTime = now + Definition.ProjectileInterval * Wrappers::CVRandom::GlobalRandom().RangeF(0.5f, 1.5f);
    }
    // Guards that failed to appear are already in the count: with a SpawnAmount of 3, two deaths
    // and one failed summon are enough. A guard still waiting for its timer keeps the boss away.
    if (_deadWatchedUnits >= Definition.SpawnAmount && _pending.empty()) {
        if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
        // The loop is left and the stream dropped before the fall starts, so nothing more is fired
        // during it.
        _instances.clear();
        OnFallCast();
    }
}

Platform::Vector3 SpecialProjectileFromAboveComponent::RandomVector3Flat(float length) {
    // The bombardment's own draw, shared with the NPC rain of projectiles.
    return Npc::ProjectileFromAboveComponent::RandomVector3Flat(length);
}

void SpecialProjectileFromAboveComponent::ShootProjectile() {
    Npc::ProjectileFromAboveComponent::ShootAtPlayerBoss(*this, Definition.Projectile.Get(), _casterTransform, _basicSkillDataWrapper,
                                                         Definition.AttackDefinition);
}

bool SpecialProjectileFromAboveComponent::CheckProjectileCollision(Npc::NpcProjectileKind, Platform::Vector3 projectilePosition) {
    // The projectile's kind plays no part, since this skill fires a single kind; the area is
    // centred on the landing position passed in.
    return Npc::ProjectileFromAboveComponent::DamageWhereLanded(_cachedDamageInArea, _basicSkillDataWrapper, _targetSkillDataWrapper,
                                                                Definition.AttackDefinition, projectilePosition);
}

}  // namespace Corvane::Gameplay::Unit::Encounters::SpecialProjectileFromAbove
