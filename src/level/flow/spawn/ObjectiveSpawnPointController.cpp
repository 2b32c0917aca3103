#include "level/flow/spawn/ObjectiveSpawnPointController.h"

#include "level/flow/conditions/ILevelCondition.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/spawn/ObjectiveSpawnPoint.h"

namespace Corvane::Gameplay::Level {

namespace {
using ConditionAction = Callbacks::Action<ILevelCondition*>;
}

void ObjectiveSpawnPointController::Setup() {
    if (_setUp) Release();
    _spawnPoints.clear();
    LevelConditionManager* manager = LevelConditionManager::Instance();
    manager->OnLevelConditionAdded.Register(ConditionAction(&ObjectiveSpawnPointController::OnLevelConditionAdded));
    manager->OnLevelConditionCompleted.Register(ConditionAction(&ObjectiveSpawnPointController::OnLevelConditionCompleted));
    _manager = manager;
    _setUp = true;
}

void ObjectiveSpawnPointController::Release() {
    if (LevelConditionManager* manager = _manager.Get()) {
        manager->OnLevelConditionAdded.Unregister(ConditionAction(&ObjectiveSpawnPointController::OnLevelConditionAdded));
        manager->OnLevelConditionCompleted.Unregister(ConditionAction(&ObjectiveSpawnPointController::OnLevelConditionCompleted));
    }
    _manager.Reset();
    _spawnPoints.clear();
    _setUp = false;
}

void ObjectiveSpawnPointController::AddSpawnPoint(ObjectiveSpawnPoint& spawnPoint) { _spawnPoints.emplace_back(&spawnPoint); }

void ObjectiveSpawnPointController::OnLevelConditionAdded(ILevelCondition* condition) {
    if (condition != nullptr) Fire(condition->Id, true);
}

void ObjectiveSpawnPointController::OnLevelConditionCompleted(ILevelCondition* condition) {
    if (condition != nullptr) Fire(condition->Id, false);
}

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
