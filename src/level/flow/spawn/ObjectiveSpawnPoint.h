#pragma once

#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/SpawnKindTimers.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {

// Spawns its point, after the point's Delay, when the level condition with ObjectiveId starts (or,
// with OnObjectiveCompleted, completes); once with OnlyOnce. It joins ObjectiveSpawnPointController
// at creation; without that registry (another scene) it warns and never fires.
class ObjectiveSpawnPoint : public Platform::Component {
public:
    Platform::ObjectRef<SpawnPoint> SpawnPointReference;
    int ObjectiveId = 0;
    bool OnlyOnce = true;
    bool OnObjectiveStarted = true;
    bool OnObjectiveCompleted = false;
    // Authored, read by nothing.
    bool OnlyWhenIsAlive = true;
    int TrackerIndex = 0;

    void Awake() override;
    void ScheduleSpawn();
    void Spawn();
    void OnDestroy() override { _timers.CancelAll(); }
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    SpawnKindTimers _timers;
};

}  // namespace Corvane::Gameplay::Level
