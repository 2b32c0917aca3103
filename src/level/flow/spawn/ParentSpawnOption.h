#pragma once

#include <string>
#include <vector>

#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/WatchedUnit.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/entities/EntityControllerType.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Level {

// One rider of a parent unit: the point that spawns it, the controller it joins when the parent dies,
// the name of the parent's model part it rides on, and the rider spawned last.
struct ChildSpawnPointConfig {
    Platform::ObjectRef<SpawnPoint> ChildSpawnPoint;
    Unit::EntityControllerType ControllerToAddAfterParentDies = Unit::EntityControllerType::BasicUnitController;
    std::string PlaceHolderName;
    WatchedUnit SpawnedEntity;
};

// Each unit of its point carries riders: they spawn at once with it (under the stationary controller,
// whatever the enemy limit) and sit on the named parts of its model; when it dies each living rider
// is knocked back from a point within 2 units of itself and then joins its configured controller. A
// rider that died or left before its parent is not thrown. When it goes it stops listening to its
// point and to the living parents.
class ParentSpawnOption : public Platform::Component {
public:
    static constexpr float KnockbackSourceSpread = 2.0f;

    Platform::ObjectRef<SpawnPoint> SpawnPointReference;
    float KnockbackVelocityMultiplier = 1.0f;
    float KnockbackHeightToSumToCurrentYOfChild = 0.0f;
    float KnockbackDistance = 0.0f;
    std::vector<ChildSpawnPointConfig> ChildSpawnPoints;

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void OnSpawn(SpawnPoint* spawnPoint, Unit::IEntity* parent);
    void OnDeath(Unit::Components::IUnitComponent* parent);
    void AddChild(ChildSpawnPointConfig& childConfig, Unit::Entity& childEntity, Platform::Transform& parentTransform);

private:
    std::vector<WatchedUnit> _parents;
    bool _registered = false;
};

}  // namespace Corvane::Gameplay::Level
