/*
 * Draws once at start whether its point spawns at all, then leaves the spawn to a timer of the
 * point's own delay.
 */
#include "level/flow/spawn/ChanceSpawnPoint.h"

#include "core/util/CVRandom.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Gameplay::Level {

void ChanceSpawnPoint::Start() {
    // With SpawnChance 0.25 a draw of 0.6 ends here, while 0.1 goes on to the timer.
    if (Wrappers::CVRandom::GlobalRandom().One() > SpawnChance) return;
    SpawnPoint* point = SpawnPointReference.Get();
    if (point == nullptr) return;
    _timers.Schedule(point->BaseConfig.Delay, [this] { Spawn(); });
}

void ChanceSpawnPoint::Spawn() {
    // The reference is read again because the point may have gone during the delay.
    if (SpawnPoint* point = SpawnPointReference.Get()) SpawnPointUtil::TrySpawn(*point);
}

void ChanceSpawnPoint::RemapReferences(const Platform::CloneMap& map) { SpawnPointReference = map.Map(SpawnPointReference); }

}  // namespace Corvane::Gameplay::Level
