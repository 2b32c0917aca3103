#pragma once

#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/WatchedUnit.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {

// Spawns its point when the watched unit of another point dies; without OnlyOnce it then watches
// that point's next unit. One unit is watched at a time.
class OnDeathSpawnPoint : public Platform::Component {
public:
    Platform::ObjectRef<SpawnPoint> ThisSpawnPointReference;
    Platform::ObjectRef<SpawnPoint> UnitToWaitDeathSpawnPoint;
    bool OnlyOnce = true;

    // Names itself on the spawn point of its object.
    void Awake() override;
    void Start() override;
    void Spawn();
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void OnAnotherSpawn(SpawnPoint* spawnPoint, Unit::IEntity* unit);
    void OnAnotherDeath(Unit::Components::IUnitComponent* unit);

private:
    void Watch(Unit::IEntity& unit);
    void ListenForSpawn();
    void StopListeningForSpawn();

    WatchedUnit _watched;
    bool _listening = false;
};

}  // namespace Corvane::Gameplay::Level
