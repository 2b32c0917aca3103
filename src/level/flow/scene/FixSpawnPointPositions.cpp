/*
 * Sets the world height of each level's spawn point holder, and of the objects and spawn points
 * below it, to 0, then logs that it is done.
 */
#include "level/flow/scene/FixSpawnPointPositions.h"

#include "level/flow/LevelConfig.h"
#include "level/flow/SpawnPoint.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Level {

void FixSpawnPointPositions::Flat(Platform::Transform& transform) {
    Platform::Vector3 position = transform.Position();
    position.y = 0.0f;
    transform.SetPosition(position);
}

void FixSpawnPointPositions::Execute() {
    for (LevelConfig* config : Platform::Object::FindObjectsOfType<LevelConfig>()) {
        Platform::GameObject* holder = config->SpawnPointHolders.Get();
        if (holder == nullptr) continue;
        // The holder goes first: moving a parent carries its children along, which would undo
        // heights set before.
        Flat(holder->GetTransform());
        std::vector<SpawnPoint*> points;
        GetComponentInDeepChildAndFlat(*holder, points);
        for (SpawnPoint* point : points) Flat(*point->GetTransform());
    }
    Platform::Debug::Log("FINISHED");
}

}  // namespace Corvane::Gameplay::Level
