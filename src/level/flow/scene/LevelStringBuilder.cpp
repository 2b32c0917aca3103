/*
 * Replaces the two single references and, in place, each entry of the point list with what the
 * clone map returns, so the list keeps its length and order.
 */
#include "level/flow/scene/LevelStringBuilder.h"

#include "core/pools/scene/ScenePool.h"
#include "level/flow/LevelConfig.h"
#include "level/flow/spawn/ObjectiveSpawnPoint.h"

namespace Corvane::Gameplay::Level {

void LevelStringBuilder::RemapReferences(const Platform::CloneMap& map) {
    LevelConfig = map.Map(LevelConfig);
    ScenePool = map.Map(ScenePool);
    for (auto& point : ObjectiveSpawnPointReferences) point = map.Map(point);
}

}  // namespace Corvane::Gameplay::Level
