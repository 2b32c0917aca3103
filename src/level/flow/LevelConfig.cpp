#include "level/flow/LevelConfig.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::Gameplay::Level {

void LevelConfig::RemapReferences(const Platform::CloneMap& map) { SpawnPointHolders = map.Map(SpawnPointHolders); }

}  // namespace Corvane::Gameplay::Level
