#pragma once

#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/WatchedUnit.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
}

namespace Corvane::Gameplay::Level {

// Spawns its point once, when the watched unit of HeroSpawnPointReference is at or below
// HealthToSpawn percent of its maximum health (checked at once when watching starts).
class OnHealthSpawnPoint : public Platform::Component {
public:
    Platform::ObjectRef<SpawnPoint> SpawnPointReference;
    Platform::ObjectRef<SpawnPoint> HeroSpawnPointReference;
    float HealthToSpawn = 0.0f;

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void OnEntitySpawn(SpawnPoint* spawnPoint, Unit::IEntity* unit);
    void OnHealthSpawn(Unit::Components::AliveEntityComponent* health);
    void OnWatchedDeath(Unit::Components::IUnitComponent* unit);

private:
    void Watch(Unit::IEntity& unit);
    void StopWatching();

    WatchedUnit _watched;
    Unit::Components::AliveEntityComponent* _entityHealth = nullptr;
    bool _listeningForSpawn = false;
};

}  // namespace Corvane::Gameplay::Level
