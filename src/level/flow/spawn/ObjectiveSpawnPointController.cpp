#include "level/flow/spawn/ObjectiveSpawnPointController.h"

#include "level/flow/spawn/ObjectiveSpawnPoint.h"

namespace Corvane::Gameplay::Level {

void ObjectiveSpawnPointController::Setup() {
    _spawnPoints.clear();
    _setUp = true;
}

void ObjectiveSpawnPointController::Release() {
    _spawnPoints.clear();
    _setUp = false;
}

void ObjectiveSpawnPointController::AddSpawnPoint(ObjectiveSpawnPoint& spawnPoint) { _spawnPoints.emplace_back(&spawnPoint); }

void ObjectiveSpawnPointController::OnLevelConditionAdded(int objectiveId) { Fire(objectiveId, true); }

void ObjectiveSpawnPointController::OnLevelConditionCompleted(int objectiveId) { Fire(objectiveId, false); }

void ObjectiveSpawnPointController::Fire(int objectiveId, bool started) {
    if (!_setUp) return;
    for (std::size_t i = 0; i < _spawnPoints.size();) {
        ObjectiveSpawnPoint* kind = _spawnPoints[i].Get();
        if (kind == nullptr) {
            _spawnPoints.erase(_spawnPoints.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const bool listens = started ? kind->OnObjectiveStarted : kind->OnObjectiveCompleted;
        if (!listens || kind->ObjectiveId != objectiveId) {
            ++i;
            continue;
        }
        kind->ScheduleSpawn();
        if (kind->OnlyOnce) {
            _spawnPoints.erase(_spawnPoints.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

}  // namespace Corvane::Gameplay::Level
