/*
 * Moves a copied level configuration over to the copied objects: each ObjectRef the class declares
 * goes through the clone map, so a new one needs its own line here.
 */
#include "level/flow/LevelConfig.h"

#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/BossSpawnPoint.h"
#include "level/flow/spawn/GuildBossSpawnPoint.h"
#include "level/flow/spawn/HiredBossSpawnPoint.h"
#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Gameplay::Level {

void LevelConfig::RemapReferences(const Platform::CloneMap& map) {
    SpawnPointHolders = map.Map(SpawnPointHolders);
    BossSpawner = map.Map(BossSpawner);
    HiredBossSpawner = map.Map(HiredBossSpawner);
    CoinTemplate = map.Map(CoinTemplate);
    PowerUpTemplate = map.Map(PowerUpTemplate);
    CutsceneHandler = map.Map(CutsceneHandler);
    // Elements are taken by reference so the mapped handle replaces the old one in place.
    for (auto& point : GuildBossSpawners) point = map.Map(point);
    for (auto& point : SpawnPointReferences) point = map.Map(point);
}

}  // namespace Corvane::Gameplay::Level
