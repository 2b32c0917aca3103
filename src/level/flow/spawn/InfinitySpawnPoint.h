#pragma once

#include <vector>

#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/SpawnKindTimers.h"
#include "level/flow/spawn/WatchedUnit.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {

// Spawns its point Delay seconds after its first frame, then Cooldown seconds after every death of a
// unit of that point, whoever spawned it: one unit per chain for the whole level.
class InfinitySpawnPoint : public Platform::Component {
public:
    Platform::ObjectRef<SpawnPoint> ThisSpawnPointReference;
    float Cooldown = 0.0f;

    void Start() override;
    void Spawn();
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void OnEntitySpawn(SpawnPoint* spawnPoint, Unit::IEntity* unit);
    void OnEntityDeath(Unit::Components::IUnitComponent* unit);

private:
    SpawnKindTimers _timers;
    std::vector<WatchedUnit> _watched;
    Platform::ObjectRef<SpawnPoint> _registeredOn;
};

}  // namespace Corvane::Gameplay::Level
