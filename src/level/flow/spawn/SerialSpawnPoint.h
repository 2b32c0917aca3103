#pragma once

#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/SpawnKindTimers.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {

// Spawns its point once, the point's Delay seconds after its first frame.
class SerialSpawnPoint : public Platform::Component {
public:
    Platform::ObjectRef<SpawnPoint> SpawnPointReference;

    void Start() override;
    void Spawn();
    void OnDestroy() override { _timers.CancelAll(); }
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    SpawnKindTimers _timers;
};

}  // namespace Corvane::Gameplay::Level
