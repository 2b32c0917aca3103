#pragma once

#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/SpawnKindTimers.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {

// Spawns its point once, Delay seconds after its first frame, with probability SpawnChance (drawn
// once at the first frame).
class ChanceSpawnPoint : public Platform::Component {
public:
    Platform::ObjectRef<SpawnPoint> SpawnPointReference;
    float SpawnChance = 0.0f;

    void Start() override;
    void Spawn();
    void OnDestroy() override { _timers.CancelAll(); }
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    SpawnKindTimers _timers;
};

}  // namespace Corvane::Gameplay::Level
