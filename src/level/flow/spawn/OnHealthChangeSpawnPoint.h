#pragma once

#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/SpawnKindTimers.h"
#include "level/flow/spawn/WatchedUnit.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class AnimationComponent;
}

namespace Corvane::Gameplay::Level {

// Spawns its point when watching starts and at every health change of the watched unit of
// SpawnPointReferenceOnHealth, at most once per IntervalTime seconds (changes inside the interval are
// dropped), playing "Activate" on the watched unit. It stops at the watched unit's death, so a
// recycled unit's next life does not drive it.
class OnHealthChangeSpawnPoint : public Platform::Component {
public:
    static constexpr const char* ActivateAnimation = "Activate";

    float IntervalTime = 0.0f;
    Platform::ObjectRef<SpawnPoint> SpawnPointReferenceThis;
    Platform::ObjectRef<SpawnPoint> SpawnPointReferenceOnHealth;

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void OnEntitySpawn(SpawnPoint* spawnPoint, Unit::IEntity* unit);
    void OnHealthSpawn(Unit::Components::AliveEntityComponent* health);
    void OnWatchedDeath(Unit::Components::IUnitComponent* unit);
    bool CanSpawnEntity() const { return _canSpawnEntity; }

private:
    void Watch(Unit::IEntity& unit);
    void StopWatching();
    void Spawn();

    SpawnKindTimers _timers;
    WatchedUnit _watched;
    Unit::Components::AliveEntityComponent* _entityHealth = nullptr;
    Unit::Components::AnimationComponent* _entityAnimation = nullptr;
    bool _canSpawnEntity = true;
    bool _listeningForSpawn = false;
};

}  // namespace Corvane::Gameplay::Level
