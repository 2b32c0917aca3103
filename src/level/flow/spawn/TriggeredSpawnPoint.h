#pragma once

#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/SpawnKindTimers.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {

// Spawns its point, after the point's Delay, when a unit enters one of the triggers under
// TriggersHolder: once, or at every enter with CanTriggerMultipleTimes.
class TriggeredSpawnPoint : public Platform::Component {
public:
    Platform::ObjectRef<SpawnPoint> SpawnPointReference;
    Platform::ObjectRef<Platform::GameObject> TriggersHolder;
    bool CanTriggerMultipleTimes = false;

    void Start() override;
    void Spawn();
    void ScheduleSpawn();
    void OnDestroy() override { _timers.CancelAll(); }
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    SpawnKindTimers _timers;
};

}  // namespace Corvane::Gameplay::Level
