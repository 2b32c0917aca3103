/*
 * Spawns a point a single time after a delay, which Start reads from the point before scheduling
 * Spawn.
 */
#include "level/flow/spawn/SerialSpawnPoint.h"

#include "level/flow/spawn/SpawnPointUtil.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Gameplay::Level {

void SerialSpawnPoint::Start() {
    SpawnPoint* point = SpawnPointReference.Get();
    if (point == nullptr) return;
    _timers.Schedule(point->BaseConfig.Delay, [this] { Spawn(); });
}

void SerialSpawnPoint::Spawn() {
    // The point is looked up again here, since it may be gone by the time the timer fires.
    if (SpawnPoint* point = SpawnPointReference.Get()) SpawnPointUtil::TrySpawn(*point);
}

void SerialSpawnPoint::RemapReferences(const Platform::CloneMap& map) { SpawnPointReference = map.Map(SpawnPointReference); }

}  // namespace Corvane::Gameplay::Level
