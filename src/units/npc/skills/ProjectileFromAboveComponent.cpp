/*
 * Rains projectiles around the player-controlled boss for a set time. The cast only opens a
 * stream: the apply event adds an entry to _instances, and OnUpdate then fires from each entry
 * until its end time, even after the cast is over. ShootAtPlayerBoss picks the impact point,
 * launches the arc and shows the marker; CheckProjectileCollision deals the area damage at the
 * position it is given. Setup must come before Cast, since it fills the wrappers and the caster's
 * transform that all of this reads.
 */
#include "units/npc/skills/ProjectileFromAboveComponent.h"

#include <cmath>
#include <numbers>
#include <span>

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "units/boss/controllers/IPlayerControlledBossSource.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

bool ProjectileFromAboveComponent::Setup() {
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    // Stays false until the can-move event or the end of the cast sets it.
    _canBeCanceled = false;
    _basicSkillDataWrapper = SkillUtil::SetupBasicSkillDataWrapper(
        *owner, [this](int id) { OnAnimationEvent(id); }, [this] { Finilize(); },
        Callbacks::Action<Components::CombatantComponent*>(this, &ProjectileFromAboveComponent::CancelCastOnTargetChange));
    _targetSkillDataWrapper = SkillUtil::SetupTargetSkillDataWrapper(TargetQueryCapacity);
    _casterTransform = _basicSkillDataWrapper.WorldEntity != nullptr ? _basicSkillDataWrapper.WorldEntity->Transform : nullptr;
    _instances.clear();
    // Room for two overlapping streams; the list grows if more are open at once.
    _instances.reserve(2);
    return _basicSkillDataWrapper.Combatant != nullptr && _basicSkillDataWrapper.SkillCaster != nullptr &&
           _basicSkillDataWrapper.AnimationComponent != nullptr;
}

void ProjectileFromAboveComponent::Release() {
    // Must come first: CancelCast and Finilize still use the basic wrapper that is released below.
    if (_casting) CancelCast();
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
    INpcProjectiles::ForgetIfAny(*this);
    SkillUtil::ReleaseBasicSkillDataWrapper(_basicSkillDataWrapper);
    SkillUtil::ReleaseTargetSkillDataWrapper(_targetSkillDataWrapper);
    Definition.Release();
    _instances.clear();
    _casterTransform = nullptr;
}

Skills::SkillPriority ProjectileFromAboveComponent::CalculatePriority(Components::SkillCasterComponent& caster) {
    return SkillUtil::GetDefaultPriority(caster, *this);
}

// This is the combatant's current range. The attack definition's own Range serves as the scatter
// radius around the boss in ShootAtPlayerBoss.
float ProjectileFromAboveComponent::EffectiveRange() const {
    return _basicSkillDataWrapper.Combatant != nullptr ? _basicSkillDataWrapper.Combatant->Range.CurrentValue : 0.0f;
}

void ProjectileFromAboveComponent::Bake() {
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.CastDefinition.Gfx.Get(), 1);
    INpcProjectiles::BakeIfAny(NpcProjectileKind::ArcExplosive, Definition.Projectile.Get(), Definition.ProjectileCount);
}

void ProjectileFromAboveComponent::BakeAnimationEvents(const Platform::Animator& animator) {
    Skills::SkillAnimation& animation = Definition.CastDefinition.Animation;
    // Events already present are kept, so a repeated call does not bake the animation again.
    if (animation.Events != nullptr) return;
    SkillUtil::BakeSkillAnimations(animator, std::span(&animation, 1));
}

void ProjectileFromAboveComponent::Cast() {
    auto* caster = _basicSkillDataWrapper.SkillCaster;
    auto* combatant = _basicSkillDataWrapper.Combatant;
    if (caster == nullptr || combatant == nullptr) return;
    // No target search: the bombardment is aimed at the player's boss, whatever the caster faces.
    _canBeCanceled = false;
    // Set before the cast starts, because Finilize does nothing without it.
    _casting = true;
    SkillUtil::StartAttackSkillCast(*this, *caster, *combatant, _basicSkillDataWrapper.OnTargetChangeDelegate);
    SkillUtil::PlaySkillAnimation(_basicSkillDataWrapper, Definition.CastDefinition.Animation, 1.0f);
    SkillUtil::StartSkillCooldown(*caster, 1.0f, *this);
    // Undoes the target-death registration for this cast's delegate, so the death of the caster's
    // current target does not end a bombardment that is aimed at the boss.
    SkillUtil::UnregisterFromTargetDeath(*combatant, _basicSkillDataWrapper.OnTargetChangeDelegate);
}

void ProjectileFromAboveComponent::OnAnimationEvent(int eventId) {
    if (eventId == Skills::SkillEventsIds::OnStartAnimation()) {
        Platform::GameObject* gfx = Definition.CastDefinition.Gfx.Get();
        if (gfx != nullptr && _casterTransform != nullptr && IUnitPresentation::Current != nullptr) {
            IUnitPresentation::Current->PlayGfxOnUnit(*gfx, *_casterTransform, 1.0f);
        }
        return;
    }
    if (eventId == Skills::SkillEventsIds::OnSkillApply()) {
        const float now = Platform::Time::time();
        // The first shot waits one full, unvaried interval. Applied at time 100 with an interval
        // of 2 and a duration of 10, the stream first fires at 102 and ends at 110. Every apply
        // event adds its own stream, so a new cast does not replace one still running.
        _instances.push_back({now + Definition.ProjectileInterval, now + Definition.Duration});
        if (!_registeredOnUpdate) GameLoop::GameLoopManager::RegisterUpdate(this);
        return;
    }
    if (eventId == Skills::SkillEventsIds::OnCanMove()) _canBeCanceled = true;
}

// Reached both from the wrapper's end callback and from CancelCast; _casting lets only the first
// of them finish the cast. Open streams are not touched, so projectiles keep falling afterwards.
void ProjectileFromAboveComponent::Finilize() {
    _canBeCanceled = true;
    if (!_casting) return;
    _casting = false;
    if (_basicSkillDataWrapper.SkillCaster != nullptr) SkillUtil::FinilizeSkillCast(*this, *_basicSkillDataWrapper.SkillCaster);
}

void ProjectileFromAboveComponent::CancelCast() {
    SkillUtil::CancelBasicSkillDataWrapper(_basicSkillDataWrapper, 1.0f);
    Finilize();
}

void ProjectileFromAboveComponent::CancelCastOnTargetChange(Components::CombatantComponent*) { CancelCast(); }

void ProjectileFromAboveComponent::OnUpdate() {
    const float now = Platform::Time::time();
    for (std::size_t i = 0; i < _instances.size();) {
        ProjectileFromAboveInstance& stream = _instances[i];
        // The end is tested before the shot, so a shot due exactly at the end time is not fired.
        if (now >= stream.EndTime) {
            // The last stream fills the gap and i stays put, so the moved stream is still handled
            // in this frame. Order in the list carries no meaning.
            _instances[i] = _instances.back();
            _instances.pop_back();
            continue;
        }
        if (now >= stream.NextTickTime) {
            ShootProjectile();
            // Counted from now, not from the planned time, so a long frame yields one shot per
            // stream and no burst to catch up. An interval of 2 gives waits between 1 and 3
            // seconds.
            stream.NextTickTime = now + Definition.ProjectileInterval * Wrappers::CVRandom::GlobalRandom().RangeF(0.5f, 1.5f);
        }
        ++i;
    }
    const auto* status = _basicSkillDataWrapper.StatusComponent;
    const bool dead = status != nullptr && StatusUtil::HasStatus(*status, EntityStatus::Dead);
    // Updates stop once the last stream is over or the caster is dead, so a dead caster's
    // remaining streams fire no more.
    if ((_instances.empty() || dead) && _registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
}

Platform::Vector3 ProjectileFromAboveComponent::RandomVector3Flat(float length) {
    auto& random = Wrappers::CVRandom::GlobalRandom();
    const float u1 = random.RangeF(1.0f);
    (void)random.RangeF(1.0f);  // drawn and not used
    const float u3 = random.RangeF(1.0f);
    const double angle = 2.0 * std::numbers::pi * static_cast<double>(u1);
    // The square root spreads the points evenly over the disc; without it they would crowd the
    // centre. With length 4, u3 = 0.25 gives r = 2, and u1 = 0.125 gives 45 degrees: both
    // coordinates are 1.41 and become 1. A length below 1 always yields a zero offset.
    const double r = std::sqrt(static_cast<double>(u3)) * static_cast<double>(length);
    // Whole-unit offsets: each coordinate truncated toward zero.
    return {static_cast<float>(std::trunc(std::cos(angle) * r)), 0.0f, static_cast<float>(std::trunc(std::sin(angle) * r))};
}

void ProjectileFromAboveComponent::ShootProjectile() {
    ShootAtPlayerBoss(*this, Definition.Projectile.Get(), _casterTransform, _basicSkillDataWrapper, Definition.AttackDefinition);
}

// Works from its arguments instead of the skill's members. When the boss, the template, the
// caster's transform or the projectile service is absent, this shot is dropped and the stream
// simply goes on to its next one.
void ProjectileFromAboveComponent::ShootAtPlayerBoss(INpcProjectileSkill& skill, Platform::GameObject* projectile, Platform::Transform* casterTransform,
                                                     const Skills::BasicSkillDataWrapper& caster, const OffensiveSkillDefinitionWrapper& attack) {
    auto* source = Controllers::IPlayerControlledBossSource::Current.Get();
    Components::IUnitComponent* boss = source != nullptr ? source->PlayerControlledBossUnit() : nullptr;
    IEntity* bossEntity = boss != nullptr ? boss->Entity() : nullptr;
    auto* bossWorld = bossEntity != nullptr ? EntityUtil::GetWorld(*bossEntity) : nullptr;
    if (bossWorld == nullptr || bossWorld->Transform == nullptr || projectile == nullptr || casterTransform == nullptr ||
        INpcProjectiles::Current == nullptr) {
        return;
    }
    // Aims at where the boss stands now, without leading its movement.
    Platform::Vector3 impact = bossWorld->Transform->Position() + RandomVector3Flat(attack.Range);
    // Snapped before the arc is built, so the flight path and the marker share the corrected
    // point.
    if (Movement::PathfindUtil::IsSetUp()) impact = Movement::PathfindUtil::GetNearstPosition(impact);
    Platform::Vector3 start = casterTransform->Position() + Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(StartSpread);
    // Replaces the caster's height: projectiles start at this fixed world height, whatever ground
    // the caster stands on.
    start.y = StartHeight;
    // Halfway along the straight line: from (0, 20, 0) to (10, 0, 0) it is (5, 10, 0).
    const Platform::Vector3 middle = start + (impact - start) * 0.5f;
    // A failed launch shows no marker, so players are not warned of a projectile that does not
    // exist.
    if (!INpcProjectiles::Current->LaunchArcExplosiveWithMidPoint(*projectile, skill, start, middle, impact, {2.0f, 2.0f, 2.0f})) return;
    if (INpcPresentation::Current != nullptr && caster.Unit != nullptr) {
        // The gauge lasts as long as the flight and has the damage radius, so it fills up as the
        // projectile lands and outlines the area it hits.
        INpcPresentation::Current->ShowFillingGauge(caster.Unit->GetTeam(), impact, INpcProjectiles::Current->FlightDuration(*projectile), attack.Radius);
    }
}

// The kind is ignored, as every landing is handled alike. The result tells whether
// DealDamageInRadius reported a hit.
bool ProjectileFromAboveComponent::CheckProjectileCollision(NpcProjectileKind, Platform::Vector3 projectilePosition) {
    return DamageWhereLanded(_cachedDamageInArea, _basicSkillDataWrapper, _targetSkillDataWrapper, Definition.AttackDefinition, projectilePosition);
}

bool ProjectileFromAboveComponent::DamageWhereLanded(DamageInAreaWrapper& cache, const Skills::BasicSkillDataWrapper& caster,
                                                     const Skills::TargetSkillDataWrapper& targets, const OffensiveSkillDefinitionWrapper& attack,
                                                     Platform::Vector3 projectilePosition) {
    // The definition's own options stay as authored.
    cache = {};
    cache.Combatant = caster.Combatant;
    cache.AreaCenter = projectilePosition;
    cache.Radius = attack.Radius;
    // Borrowed from the target wrapper, which must stay alive while the cache is used.
    cache.UnitsInAreaResult = targets.UnitsInAreaResult.get();
    cache.DamageOptions = attack.Options;
    cache.DamageOptions.Damage = attack.Damage;
    // The landing point is the source of the damage, not the caster far away.
    cache.DamageOptions.DamageSource = projectilePosition;
    cache.WorldEntity = caster.WorldEntity;
    if (cache.Combatant == nullptr || cache.UnitsInAreaResult == nullptr) return false;
    // The query gets a copy, so the cache's own fields stay as filled in above.
    DamageInAreaWrapper hit = cache;
    return CombatUtil::DealDamageInRadius(hit);
}

}  // namespace Corvane::Gameplay::Unit::Npc
