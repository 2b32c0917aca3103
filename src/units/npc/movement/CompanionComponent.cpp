/*
 * Moves a unit back toward the unit it follows, as a skill that either an ordinary caster or a
 * boss caster can run. Setup picks the caster kind and binds the movement wrapper, the priority
 * check compares squared distances, and Cast starts a follow whose destinations come from
 * GetBestPosition. Arrival, cancelling, release and death meet in EndCast, which _active limits to
 * one run per cast. The death handlers are bound once in Setup and must be unbound while
 * EntityToFollow still resolves.
 */
#include "units/npc/movement/CompanionComponent.h"

#include <algorithm>

#include "core/util/CVRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "units/core/Entity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/FollowerManager.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/skills/BossSkillCancelationType.h"
#include "units/core/skills/BossSkillCasterComponent.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

using Skills::SkillUtil;

namespace {

// Null when the entity has no world component, so callers check the result before reading a
// position.
Platform::Transform* TransformOf(IEntity& entity) {
    auto* world = entity.GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    return world != nullptr ? world->Transform : nullptr;
}

}  // namespace

// Resolved through the handle on each call and not cached, so it turns null once the followed unit
// is gone.
Components::IUnitComponent* CompanionComponent::CompanionUnit() const {
    Unit::Entity* followed = Definition.EntityToFollow.Get();
    return followed != nullptr ? followed->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent) : nullptr;
}

// Fails only without an owner. A missing caster still passes here, and Cast then returns before it
// starts anything. EntityToFollow has to be set beforehand: the death handlers are registered
// once, and a unit assigned later would not be listened to.
bool CompanionComponent::Setup() {
    IEntity* owner = Entity();
    if (owner == nullptr) return false;
    _isBossSkill = owner->GetEntityKind() == EntityKind::Boss;
    // Squared once here, so a later change to MaxDistance reaches GetBestPosition but not Priority
    // until Setup runs again.
    _maxDistSqr = Definition.MaxDistance * Definition.MaxDistance;
    NpcSkillUtil::SetupMovementSkillDataWrapper(_movementSkillDataWrapper, *owner, Callbacks::Action<>(this, &CompanionComponent::OnReachTarget),
                                                [this] { return GetBestPosition(); });
    _casterUnit = owner->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent);
    if (_isBossSkill) {
        // Both caster types are looked up under the same component id, so the owner's kind decides
        // which type is asked for and only one of the two pointers is filled.
        _bossSkillCaster = owner->GetEntityComponent<Components::BossSkillCasterComponent>(EntityComponentIds::SkillCasterComponent);
    } else {
        _skillCaster = owner->GetEntityComponent<Components::SkillCasterComponent>(EntityComponentIds::SkillCasterComponent);
    }
    auto* movement = _movementSkillDataWrapper.MovementComponent;
    _casterTransform = movement != nullptr && movement->Transform != nullptr ? movement->Transform : TransformOf(*owner);
    if (!_deathRegistered) {
        if (Components::IUnitComponent* followed = CompanionUnit()) followed->GetOnDeathCallback().Register({this, &CompanionComponent::OnUnitDeath});
        if (_casterUnit != nullptr) _casterUnit->GetOnDeathCallback().Register({this, &CompanionComponent::OnUnitDeath});
        _deathRegistered = true;
    }
    return true;
}

// Compares squares to avoid a root. With MaxDistance 10 the limit is 100: a gap of 10 gives 100,
// which is not greater, so the priority stays lowest; a gap of 10.5 gives 110.25 and the highest.
// A missing transform on either side also gives the lowest.
float CompanionComponent::Priority() const {
    Unit::Entity* followed = Definition.EntityToFollow.Get();
    Platform::Transform* followedTransform = followed != nullptr ? TransformOf(*followed) : nullptr;
    if (followedTransform == nullptr || _casterTransform == nullptr) return Skills::SkillPriority::MinPriority;
    const float distSqr = (followedTransform->Position() - _casterTransform->Position()).sqrMagnitude();
    return distSqr > _maxDistSqr ? Skills::SkillPriority::MaxPriority : Skills::SkillPriority::MinPriority;
}

Skills::SkillPriority CompanionComponent::CalculatePriority(Components::SkillCasterComponent&) {
    // The class has two skill bases; the cast hands over the one that belongs to this kind of
    // caster.
    return Skills::SkillPriority{static_cast<Skills::IUnitSkillComponent*>(this), Priority()};
}

Skills::SkillPriority CompanionComponent::CalculatePriority(Components::BossSkillCasterComponent&) {
    return Skills::SkillPriority{static_cast<Skills::IBossSkillComponent*>(this), Priority()};
}

std::int32_t CompanionComponent::GetCurrentCancelationType() const { return Skills::BossSkillCancelationType::Anything; }

void CompanionComponent::Cast() {
    if (Definition.EntityToFollow.Get() == nullptr) return;
    if (_movementSkillDataWrapper.MovementComponent != nullptr) MovementUtil::StopMovement(*_movementSkillDataWrapper.MovementComponent);
    if (_isBossSkill) {
        if (_bossSkillCaster == nullptr) return;
        SkillUtil::StartBossSkillCast(*this, *_bossSkillCaster);
    } else {
        if (_skillCaster == nullptr) return;
        SkillUtil::StartSkillCast(*this, *_skillCaster);
    }
    // Set before the follow starts, because EndCast ignores an arrival while _active is false. The
    // early returns above leave it false, so they need no cleanup.
    _active = true;
    NpcSkillUtil::FollowTarget(_movementSkillDataWrapper);
}

// Supplies the destination to the movement wrapper. Without a followed unit it answers the
// caster's own position, which leaves the unit nowhere to go.
Platform::Vector3 CompanionComponent::GetBestPosition() {
    Unit::Entity* followed = Definition.EntityToFollow.Get();
    Platform::Transform* followedTransform = followed != nullptr ? TransformOf(*followed) : nullptr;
    if (followedTransform == nullptr) return _casterTransform != nullptr ? _casterTransform->Position() : _lastPos;
    const Platform::Vector3 p = followedTransform->Position();
    // Keeps the old spot until the followed unit has moved about 1.41 units, so the random target
    // does not jump at each request: a shift of (1, 0, 0.9) gives 1.81 and keeps it, (1, 0, 1)
    // gives 2 and draws anew. _hasDestination forces a draw the first time, when no earlier
    // position exists to compare with.
    if (_hasDestination && (p - _lastCompanionPosition).sqrMagnitude() < 2.0f) return _lastPos;
    _lastCompanionPosition = p;
    auto* world = followed->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    const float diameter = world != nullptr ? world->Diameter : 0.0f;
    auto& random = Wrappers::CVRandom::GlobalRandom();
    // For a diameter of 1 and a MaxDistance of 10, the radius is drawn between 2 and 5.
    const float radius = random.RangeF(2.0f * diameter, 0.5f * Definition.MaxDistance);
    _lastPos = Movement::PathfindUtil::GetNearstPosition(p + random.RandomVector3Flat(radius));
    _hasDestination = true;
    return _lastPos;
}

void CompanionComponent::EndCast() {
    if (!_active) return;
    // Cleared before the calls below, so a callback that leads back here stops at the guard.
    _active = false;
    NpcSkillUtil::StopFollowingTarget(_movementSkillDataWrapper);
    if (_isBossSkill) {
        if (_bossSkillCaster != nullptr) SkillUtil::FinilizeBossSkillCast(*this, *_bossSkillCaster);
    } else if (_skillCaster != nullptr) {
        SkillUtil::FinilizeSkillCast(*this, *_skillCaster);
    }
}

void CompanionComponent::CancelCast() {
    NpcSkillUtil::CancelMovementSkillDataWrapper(_movementSkillDataWrapper);
    EndCast();
}

// Serves the death of either unit, so the argument is not needed. The cast ends first, while the
// caster pointer is still set for finishing it.
void CompanionComponent::OnUnitDeath(Components::IUnitComponent*) {
    EndCast();
    if (_isBossSkill && _bossSkillCaster != nullptr) {
        SkillUtil::RemoveSkillFromBossCaster(*_bossSkillCaster, *this);  // releases it
    } else if (_skillCaster != nullptr) {
        SkillUtil::RemoveSkillFromCaster(*_skillCaster, *this);  // releases it
    } else {
        Release();
    }
    // With no entity, OnDestroy skips its search of the caster's skill list.
    SetEntity(nullptr);
    Platform::Object::Destroy(this);
}

void CompanionComponent::Unhook() {
    if (_deathRegistered) {
        if (Components::IUnitComponent* followed = CompanionUnit()) followed->GetOnDeathCallback().Unregister({this, &CompanionComponent::OnUnitDeath});
        if (_casterUnit != nullptr) _casterUnit->GetOnDeathCallback().Unregister({this, &CompanionComponent::OnUnitDeath});
        _deathRegistered = false;
    }
}

// Order matters: EndCast needs the caster pointers, and Unhook needs EntityToFollow, which
// Definition.Release resets.
void CompanionComponent::Release() {
    EndCast();
    Unhook();
    NpcSkillUtil::ReleaseMovementSkillDataWrapper(_movementSkillDataWrapper);
    Definition.Release();
    _casterUnit = nullptr;
    _skillCaster = nullptr;
    _bossSkillCaster = nullptr;
    _casterTransform = nullptr;
}

void CompanionComponent::OnDestroy() {
    // Destroyed with its follower's object: the follower's own components may already be going, so
    // only the followed unit's death list (which outlives the follower) is reached, and a skill still
    // listed on a living caster leaves it.
    if (Entity() != nullptr) {
        if (_skillCaster != nullptr) {
            auto& skills = _skillCaster->Skills;
            // The list is searched first because the skill may already have left it. Removal
            // releases this component, which clears _deathRegistered and leaves the block below
            // nothing to do.
            if (std::find(skills.begin(), skills.end(), this) != skills.end()) SkillUtil::RemoveSkillFromCaster(*_skillCaster, *this);
        } else if (_bossSkillCaster != nullptr) {
            auto& skills = _bossSkillCaster->Skills;
            if (std::find(skills.begin(), skills.end(), this) != skills.end()) SkillUtil::RemoveSkillFromBossCaster(*_bossSkillCaster, *this);
        }
    }
    if (_deathRegistered) {
        if (Components::IUnitComponent* followed = CompanionUnit()) followed->GetOnDeathCallback().Unregister({this, &CompanionComponent::OnUnitDeath});
        _deathRegistered = false;
    }
    // The wrapper's callbacks point at this component, so following has to stop before it goes.
    Movement::FollowerManager::StopFollowing(_movementSkillDataWrapper.Follower);
    _casterUnit = nullptr;
    _skillCaster = nullptr;
    _bossSkillCaster = nullptr;
    _casterTransform = nullptr;
}

}  // namespace Corvane::Gameplay::Unit::Npc
