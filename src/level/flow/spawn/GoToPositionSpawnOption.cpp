/*
 * Puts itself on the spawn point of its own object, if there is one, and keeps its position holder
 * pointing into the copy when the object is cloned.
 */
#include "level/flow/spawn/GoToPositionSpawnOption.h"

#include "level/flow/SpawnPoint.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Level {

void GoToPositionSpawnOption::Awake() {
    if (auto* point = GetGameObject()->GetComponent<SpawnPoint>()) point->GoToPosition = this;
}

void GoToPositionSpawnOption::RemapReferences(const Platform::CloneMap& map) { Definition.PositionHolder = map.Map(Definition.PositionHolder); }

}  // namespace Corvane::Gameplay::Level
