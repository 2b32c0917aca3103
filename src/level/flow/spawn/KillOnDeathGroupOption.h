#pragma once

#include <vector>

#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/WatchedUnit.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {

// Kills the first living unit of its own point once one watched unit of each point of a group has
// died (the count compares with the group's size). Without OnlyOnce the count restarts and the next
// unit of each group point is watched. When it goes it stops listening to the points and units.
class KillOnDeathGroupOption : public Platform::Component {
public:
    Platform::ObjectRef<SpawnPoint> ThisSpawnPointReference;
    std::vector<Platform::ObjectRef<SpawnPoint>> GroupToWaitDeathSpawnPoint;
    bool OnlyOnce = true;

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void OnEntitySpawn(SpawnPoint* spawnPoint, Unit::IEntity* unit);
    void OnAnotherUnitDeath(Unit::Components::IUnitComponent* unit);
    void KillUnit();
    int CountUnitsDeath() const { return _countUnitsDeath; }

private:
    void Watch(SpawnPoint& spawnPoint, Unit::IEntity& unit);
    void Listen(SpawnPoint& spawnPoint);
    void StopAll();

    int _countUnitsDeath = 0;
    std::vector<Platform::ObjectRef<SpawnPoint>> _listening;
    std::vector<WatchedUnit> _watched;
};

}  // namespace Corvane::Gameplay::Level
