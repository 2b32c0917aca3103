#include "level/flow/spawn/GoToPositionSpawnOption.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::Gameplay::Level {

void GoToPositionSpawnOption::RemapReferences(const Platform::CloneMap& map) { Definition.PositionHolder = map.Map(Definition.PositionHolder); }

}  // namespace Corvane::Gameplay::Level
