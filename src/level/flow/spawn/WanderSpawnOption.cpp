/*
 * On Awake, hands itself to the spawn point on the same object, if there is one.
 */
#include "level/flow/spawn/WanderSpawnOption.h"

#include "level/flow/SpawnPoint.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Level {

void WanderSpawnOption::Awake() {
    if (auto* point = GetGameObject()->GetComponent<SpawnPoint>()) point->Wander = this;
}

}  // namespace Corvane::Gameplay::Level
