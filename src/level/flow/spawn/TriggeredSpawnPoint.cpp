/*
 * Registers with its controller at Start, which calls ScheduleSpawn on a matching trigger event;
 * after the delay the spawn goes through SpawnPointUtil::TrySpawn, so the enemy limit is judged
 * then and not at the trigger.
 */
#include "level/flow/spawn/TriggeredSpawnPoint.h"

#include "level/flow/spawn/SpawnPointUtil.h"
#include "level/flow/spawn/TriggeredSpawnPointController.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Level {

void TriggeredSpawnPoint::Start() {
    if (!TriggeredSpawnPointController::IsSetup()) {
        Platform::Debug::LogWarning("TriggeredSpawnPoint: this scene has no triggered spawn point registry; it never fires");
        return;
    }
    TriggeredSpawnPointController::AddSpawnPoint(*this);
}

void TriggeredSpawnPoint::ScheduleSpawn() {
    SpawnPoint* point = SpawnPointReference.Get();
    if (point == nullptr) return;
    // Spawn looks the point up again, so a point destroyed during the delay spawns nothing.
    _timers.Schedule(point->BaseConfig.Delay, [this] { Spawn(); });
}

void TriggeredSpawnPoint::Spawn() {
    if (SpawnPoint* point = SpawnPointReference.Get()) SpawnPointUtil::TrySpawn(*point);
}

void TriggeredSpawnPoint::RemapReferences(const Platform::CloneMap& map) {
    SpawnPointReference = map.Map(SpawnPointReference);
    TriggersHolder = map.Map(TriggersHolder);
}

}  // namespace Corvane::Gameplay::Level
