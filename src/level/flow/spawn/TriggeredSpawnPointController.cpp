/*
 * Matches enter events against a list of registered spawn points and tells those whose holder
 * contains the trigger to schedule their spawn. Setup must run before points are added, because it
 * clears the list.
 */
#include "level/flow/spawn/TriggeredSpawnPointController.h"

#include "level/flow/spawn/SpawnPointTrigger.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "level/flow/spawn/TriggeredSpawnPoint.h"
#include "level/LevelContext.h"

namespace Corvane::Gameplay::Level {

TriggeredSpawnPointController::State& TriggeredSpawnPointController::S() { return ::Corvane::Level::LevelContext::StateOf<State>(); }

namespace {
using TriggerAction = Callbacks::Action<SpawnPointTrigger*, Unit::IEntity*>;

}  // namespace

void TriggeredSpawnPointController::Setup() {
    // Releasing first keeps the enter handler from being registered twice.
    if (S()._setUp) Release();
    S()._triggeredSpawnPoints.clear();
    SpawnPointTriggerController::OnAreaEnter().Register(TriggerAction(&TriggeredSpawnPointController::OnTrigger));
    S()._setUp = true;
}

void TriggeredSpawnPointController::Release() {
    SpawnPointTriggerController::OnAreaEnter().Unregister(TriggerAction(&TriggeredSpawnPointController::OnTrigger));
    S()._triggeredSpawnPoints.clear();
    S()._setUp = false;
}

void TriggeredSpawnPointController::AddSpawnPoint(TriggeredSpawnPoint& spawnPoint) { S()._triggeredSpawnPoints.emplace_back(&spawnPoint); }

void TriggeredSpawnPointController::OnTrigger(SpawnPointTrigger* trigger, Unit::IEntity*) {
    if (trigger == nullptr) return;
    // The index advances only past entries that stay, since an erase moves the next one into the
    // current place.
    for (std::size_t i = 0; i < S()._triggeredSpawnPoints.size();) {
        TriggeredSpawnPoint* kind = S()._triggeredSpawnPoints[i].Get();
        if (kind == nullptr) {
            S()._triggeredSpawnPoints.erase(S()._triggeredSpawnPoints.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Platform::GameObject* holder = kind->TriggersHolder.Get();
        if (holder == nullptr || !trigger->LiesUnder(*holder)) {
            ++i;
            continue;
        }
        kind->ScheduleSpawn();
        if (kind->CanTriggerMultipleTimes) {
            ++i;
        } else {
            // Leaving the list makes the point fire once. The spawn just scheduled still happens,
            // because its timer belongs to the component and not to this list.
            S()._triggeredSpawnPoints.erase(S()._triggeredSpawnPoints.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace Corvane::Gameplay::Level
