/*
 * Mounts riders on the units of a spawn point and throws them off when their unit dies. OnSpawn
 * registers for the parent's death, remembers the parent in _parents and spawns the configured
 * child points; a finished spawn comes back through AddChild, which stores the rider in its config
 * and hangs it on the named part. OnDeath reads those stored riders, detaches the living ones and
 * starts a knockback coroutine for each. _parents lets OnDestroy take the death callback off
 * parents that are still around.
 */
#include "level/flow/spawn/ParentSpawnOption.h"

#include <algorithm>

#include "core/util/CVRandom.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Level {

namespace {
using SpawnAction = Callbacks::Action<SpawnPoint*, Unit::IEntity*>;
using DeathAction = Callbacks::Action<Unit::Components::IUnitComponent*>;

Unit::Components::MovementComponent* MovementOf(Unit::IEntity& entity) {
    return entity.GetEntityComponent<Unit::Components::MovementComponent>(Unit::EntityComponentIds::MovementComponent);
}

// Searches depth first and returns the first match: if child A holds a Seat and a later sibling of
// A is also called Seat, the one under A wins. The parent's own name is not tested, and no match
// gives null.
Platform::Transform* FindDeep(Platform::Transform& parent, const std::string& name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        Platform::Transform* child = parent.GetChild(i);
        if (child->GetGameObject()->Name() == name) return child;
        if (Platform::Transform* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}
}  // namespace

void ParentSpawnOption::Awake() {
    if (SpawnPoint* point = SpawnPointReference.Get()) {
        // Only spawns from here on are heard; units the point already has are not looked up, so
        // this must run before its first spawn.
        point->OnSpawn.Register(SpawnAction(this, &ParentSpawnOption::OnSpawn));
        _registered = true;
    }
}

void ParentSpawnOption::OnSpawn(SpawnPoint*, Unit::IEntity* parent) {
    if (parent == nullptr) return;
    WatchedUnit watched(parent);
    auto* unitComponent = watched.UnitComponent();
    // Without a unit component the parent's death could not be heard, so it gets no riders at all.
    if (unitComponent == nullptr) return;
    unitComponent->GetOnDeathCallback().Register(DeathAction(this, &ParentSpawnOption::OnDeath));
    _parents.push_back(watched);
    Unit::Components::MovementComponent* movement = MovementOf(*parent);
    Platform::Transform* parentTransform = movement != nullptr ? movement->Transform : nullptr;
    for (auto& config : ChildSpawnPoints) {
        SpawnPoint* child = config.ChildSpawnPoint.Get();
        if (child == nullptr) continue;
        // Set before the spawn so the rider starts out stationary. This overwrites the type
        // configured on the child point; the rider's later controller comes from its config in
        // OnDeath.
        child->BaseConfig.SpawnerType = Unit::EntityControllerType::Stationary;
        // The callback holds this, a reference into ChildSpawnPoints and a raw transform, so the
        // vector must not be resized, nor the parent's transform destroyed, before it runs.
        SpawnPointUtil::SpawnAndCallback(*child, [this, &config, parentTransform](Unit::Entity* childEntity) {
            if (childEntity != nullptr && parentTransform != nullptr) AddChild(config, *childEntity, *parentTransform);
        });
    }
}

void ParentSpawnOption::AddChild(ChildSpawnPointConfig& childConfig, Unit::Entity& childEntity, Platform::Transform& parentTransform) {
    childConfig.SpawnedEntity = WatchedUnit(&childEntity);
    Unit::Components::MovementComponent* movement = MovementOf(childEntity);
    Platform::Transform* childTransform = movement != nullptr && movement->Transform != nullptr ? movement->Transform : childEntity.GetTransform();
    childTransform->SetParent(FindDeep(parentTransform, childConfig.PlaceHolderName), false);
    childTransform->SetLocalPosition(Platform::Vector3::zero);
    childTransform->SetLocalRotation(Platform::Quaternion::identity);
}

void ParentSpawnOption::OnDeath(Unit::Components::IUnitComponent* parent) {
    if (parent == nullptr) return;
    parent->GetOnDeathCallback().Unregister(DeathAction(this, &ParentSpawnOption::OnDeath));
    // Entries whose unit is gone are dropped along with the dead parent, so they do not pile up.
    std::erase_if(_parents, [parent](const WatchedUnit& w) { return !w || w.UnitComponent() == parent; });
    for (auto& config : ChildSpawnPoints) {
        if (config.ChildSpawnPoint.Get() == nullptr) continue;
        Unit::IEntity* child = config.SpawnedEntity.Get();
        auto* childEntity = dynamic_cast<Unit::Entity*>(child);
        // A rider that already died or left the level is not thrown.
        if (childEntity == nullptr || Unit::AliveUtil::IsDead(*child)) continue;
        Unit::Components::MovementComponent* movement = MovementOf(*child);
        if (movement == nullptr || movement->Transform == nullptr) continue;
        Platform::Transform& childTransform = *movement->Transform;
        const Platform::Vector3 position = childTransform.Position();
        const Platform::Vector3 source = position + Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(KnockbackSourceSpread);
        // The setting is an offset to the rider's current height: y 3 with a setting of 1.5 gives
        // 4.5.
        const float height = position.y + KnockbackHeightToSumToCurrentYOfChild;
        childTransform.SetParent(nullptr, true);
        StartCoroutine(Unit::EntityUtil::ChangeEntityControllerWithKnockback(*childEntity, config.ControllerToAddAfterParentDies, *movement, source,
                                                                             KnockbackDistance, height, KnockbackVelocityMultiplier));
    }
}

void ParentSpawnOption::OnDestroy() {
    if (_registered) {
        if (SpawnPoint* point = SpawnPointReference.Get()) point->OnSpawn.Unregister(SpawnAction(this, &ParentSpawnOption::OnSpawn));
        _registered = false;
    }
    for (const auto& parent : _parents) {
        if (auto* unitComponent = parent.UnitComponent()) unitComponent->GetOnDeathCallback().Unregister(DeathAction(this, &ParentSpawnOption::OnDeath));
    }
    _parents.clear();
}

void ParentSpawnOption::RemapReferences(const Platform::CloneMap& map) {
    SpawnPointReference = map.Map(SpawnPointReference);
    for (auto& config : ChildSpawnPoints) config.ChildSpawnPoint = map.Map(config.ChildSpawnPoint);
}

}  // namespace Corvane::Gameplay::Level
