/*
 * Waits in the controller's registry until a matching objective event calls ScheduleSpawn, which
 * runs the point's Delay and then Spawn. The matching of ids and the OnlyOnce rule are applied by
 * the controller, not here.
 */
#include "level/flow/spawn/ObjectiveSpawnPoint.h"

#include "level/flow/spawn/ObjectiveSpawnPointController.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Level {

void ObjectiveSpawnPoint::Awake() {
    // The registry's Setup has to run first, as it also empties the list.
    if (!ObjectiveSpawnPointController::IsSetup()) {
        Platform::Debug::LogWarning("ObjectiveSpawnPoint: this scene has no objective spawn point registry; it never fires");
        return;
    }
    ObjectiveSpawnPointController::AddSpawnPoint(*this);
}

void ObjectiveSpawnPoint::ScheduleSpawn() {
    SpawnPoint* point = SpawnPointReference.Get();
    if (point == nullptr) return;
    _timers.Schedule(point->BaseConfig.Delay, [this] { Spawn(); });
}

void ObjectiveSpawnPoint::Spawn() {
    // Looked up again because the point may have gone during the Delay.
    if (SpawnPoint* point = SpawnPointReference.Get()) SpawnPointUtil::TrySpawn(*point);
}

void ObjectiveSpawnPoint::RemapReferences(const Platform::CloneMap& map) { SpawnPointReference = map.Map(SpawnPointReference); }

}  // namespace Corvane::Gameplay::Level
