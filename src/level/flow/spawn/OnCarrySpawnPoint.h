#pragma once

#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/WatchedUnit.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {

// Spawns its point when the player's boss catches the first living unit of another point. With
// OnlyOnce that is all; otherwise it spawns only while its own point has no living unit, and after the
// caught unit dies it waits for the other point's next unit to arm again. Without a player's boss at
// arming it warns and stays unarmed. When it goes it stops listening to the boss and the units.
class OnCarrySpawnPoint : public Platform::Component {
public:
    Platform::ObjectRef<SpawnPoint> ThisSpawnPointReference;
    Platform::ObjectRef<SpawnPoint> UnitToWaitCarrySpawnPoint;
    bool OnlyOnce = true;

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void OnCarrierSpawn(SpawnPoint* spawnPoint, Unit::IEntity* unit);
    void OnCarryUnit(Unit::IEntity* unit);
    void OnAnotherDeath(Unit::Components::IUnitComponent* unit);

private:
    void Arm();
    void ListenForSpawn();
    void StopListeningForSpawn();
    void Disarm();
    void StopWatchingDeath();

    // The player's boss whose catches arm the kind, and the caught unit whose death re-arms it.
    WatchedUnit _carrier;
    WatchedUnit _caught;
    bool _listening = false;
};

}  // namespace Corvane::Gameplay::Level
