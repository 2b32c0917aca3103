/*
 * Resolves the group by name at the moment of collection and hands its spawn points to the base
 * class.
 */
#include "level/flow/conditions/GroupSpawnPointWatcherCondition.h"

#include "level/flow/SpawnPoint.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Level {

std::vector<SpawnPoint*> GroupSpawnPointWatcherCondition::CollectSpawnPoints() {
    Platform::GameObject* group = Platform::GameObject::Find(GroupSpawnPointName);
    if (group == nullptr) {
        Platform::Debug::LogError(std::string(TypeName()) + ": no group named \"" + GroupSpawnPointName + "\"");
        // A missing group is logged and gives an empty list, not an error to the caller.
        return {};
    }
    return group->GetComponentsInChildren<SpawnPoint>(false);
}

}  // namespace Corvane::Gameplay::Level
