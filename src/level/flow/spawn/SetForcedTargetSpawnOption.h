#pragma once

#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/SpawnPairing.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {

// Makes the unit of its point (self) attack the unit of TargetSpawnPoint, or the player's boss when
// it is added: each half waits for the other (watching its own death meanwhile); after a pairing both
// are forgotten, so every pairing needs a new self and a new target. A half that died or left before
// its pair is formed is forgotten rather than paired. When it goes it stops listening to the points,
// the boss controller and the units.
class SetForcedTargetSpawnOption : public Platform::Component {
public:
    Platform::ObjectRef<SpawnPoint> SpawnPointReference;
    bool BossIsForcedTarget = false;
    Platform::ObjectRef<SpawnPoint> TargetSpawnPoint;

    SetForcedTargetSpawnOption();
    SetForcedTargetSpawnOption(const SetForcedTargetSpawnOption& other);
    SetForcedTargetSpawnOption& operator=(const SetForcedTargetSpawnOption&) = delete;

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void OnSelfSpawn(SpawnPoint* spawnPoint, Unit::IEntity* unit);
    void OnTargetSpawn(SpawnPoint* spawnPoint, Unit::IEntity* unit);
    void OnBossSpawn();

private:
    SpawnPairing _pairing;
    bool _registered = false;
};

}  // namespace Corvane::Gameplay::Level
