#include "level/flow/LevelConfig.h"

#include "level/flow/spawn/BossSpawnPoint.h"
#include "level/flow/spawn/HiredBossSpawnPoint.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Gameplay::Level {

void LevelConfig::RemapReferences(const Platform::CloneMap& map) {
    SpawnPointHolders = map.Map(SpawnPointHolders);
    BossSpawner = map.Map(BossSpawner);
    HiredBossSpawner = map.Map(HiredBossSpawner);
}

}  // namespace Corvane::Gameplay::Level
