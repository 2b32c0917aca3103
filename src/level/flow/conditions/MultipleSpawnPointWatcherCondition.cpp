/*
 * Looks up each authored name in the scene, in list order, and leaves out those not found, so the
 * result can be shorter than the list.
 */
#include "level/flow/conditions/MultipleSpawnPointWatcherCondition.h"

#include "level/flow/conditions/ConditionScene.h"

namespace Corvane::Gameplay::Level {

std::vector<SpawnPoint*> MultipleSpawnPointWatcherCondition::CollectSpawnPoints() {
    std::vector<SpawnPoint*> points;
    points.reserve(SpawnPointNames.size());
    for (const auto& name : SpawnPointNames) {
        if (SpawnPoint* point = ConditionScene::FindSpawnPoint(name, TypeName())) points.push_back(point);
    }
    return points;
}

}  // namespace Corvane::Gameplay::Level
