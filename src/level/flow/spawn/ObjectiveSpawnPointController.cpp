/*
 * Turns level condition events into scheduled spawns. The manager's callbacks and the calls by
 * objective id all end in Fire, which walks the registered points. The list, the manager and the
 * setup flag live in the running context's state, reached through S().
 */
#include "level/flow/spawn/ObjectiveSpawnPointController.h"

#include "level/flow/conditions/ILevelCondition.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/spawn/ObjectiveSpawnPoint.h"
#include "level/LevelContext.h"

namespace Corvane::Gameplay::Level {

ObjectiveSpawnPointController::State& ObjectiveSpawnPointController::S() { return ::Corvane::Level::LevelContext::StateOf<State>(); }

namespace {
using ConditionAction = Callbacks::Action<ILevelCondition*>;
}

void ObjectiveSpawnPointController::Setup() {
    // A repeated Setup releases first; otherwise the callbacks would be registered twice and one
    // condition would fire its points twice.
    if (S()._setUp) Release();
    S()._spawnPoints.clear();
    LevelConditionManager* manager = LevelConditionManager::Instance();
    manager->OnLevelConditionAdded.Register(ConditionAction(&ObjectiveSpawnPointController::OnLevelConditionAdded));
    manager->OnLevelConditionCompleted.Register(ConditionAction(&ObjectiveSpawnPointController::OnLevelConditionCompleted));
    // Kept so that Release unregisters from this same manager, or skips that step once it has
    // gone.
    S()._manager = manager;
    S()._setUp = true;
}

void ObjectiveSpawnPointController::Release() {
    if (LevelConditionManager* manager = S()._manager.Get()) {
        manager->OnLevelConditionAdded.Unregister(ConditionAction(&ObjectiveSpawnPointController::OnLevelConditionAdded));
        manager->OnLevelConditionCompleted.Unregister(ConditionAction(&ObjectiveSpawnPointController::OnLevelConditionCompleted));
    }
    S()._manager.Reset();
    S()._spawnPoints.clear();
    S()._setUp = false;
}

void ObjectiveSpawnPointController::AddSpawnPoint(ObjectiveSpawnPoint& spawnPoint) { S()._spawnPoints.emplace_back(&spawnPoint); }

void ObjectiveSpawnPointController::OnLevelConditionAdded(ILevelCondition* condition) {
    if (condition != nullptr) Fire(condition->Id, true);
}

void ObjectiveSpawnPointController::OnLevelConditionCompleted(ILevelCondition* condition) {
    if (condition != nullptr) Fire(condition->Id, false);
}

void ObjectiveSpawnPointController::Fire(int objectiveId, bool started) {
    if (!S()._setUp) return;
    // The index moves on only when an entry stays. With A, B, C and A erased at index 0, B slides
    // into index 0 and is looked at next.
    for (std::size_t i = 0; i < S()._spawnPoints.size();) {
        ObjectiveSpawnPoint* kind = S()._spawnPoints[i].Get();
        if (kind == nullptr) {
            S()._spawnPoints.erase(S()._spawnPoints.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const bool listens = started ? kind->OnObjectiveStarted : kind->OnObjectiveCompleted;
        if (!listens || kind->ObjectiveId != objectiveId) {
            ++i;
            continue;
        }
        kind->ScheduleSpawn();
        // The entry leaves once its spawn is scheduled, before the Delay has passed. One that
        // listens to both start and completion therefore fires for whichever comes first.
        if (kind->OnlyOnce) {
            S()._spawnPoints.erase(S()._spawnPoints.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

}  // namespace Corvane::Gameplay::Level
