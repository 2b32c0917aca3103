#include "level/flow/spawn/TriggeredSpawnPointController.h"

#include "level/flow/spawn/SpawnPointTrigger.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "level/flow/spawn/TriggeredSpawnPoint.h"

namespace Corvane::Gameplay::Level {

namespace {
using TriggerAction = Callbacks::Action<SpawnPointTrigger*, Unit::IEntity*>;

}  // namespace

void TriggeredSpawnPointController::Setup() {
    if (_setUp) Release();
    _triggeredSpawnPoints.clear();
    SpawnPointTriggerController::OnAreaEnter.Register(TriggerAction(&TriggeredSpawnPointController::OnTrigger));
    _setUp = true;
}

void TriggeredSpawnPointController::Release() {
    SpawnPointTriggerController::OnAreaEnter.Unregister(TriggerAction(&TriggeredSpawnPointController::OnTrigger));
    _triggeredSpawnPoints.clear();
    _setUp = false;
}

void TriggeredSpawnPointController::AddSpawnPoint(TriggeredSpawnPoint& spawnPoint) { _triggeredSpawnPoints.emplace_back(&spawnPoint); }

void TriggeredSpawnPointController::OnTrigger(SpawnPointTrigger* trigger, Unit::IEntity*) {
    if (trigger == nullptr) return;
    for (std::size_t i = 0; i < _triggeredSpawnPoints.size();) {
        TriggeredSpawnPoint* kind = _triggeredSpawnPoints[i].Get();
        if (kind == nullptr) {
            _triggeredSpawnPoints.erase(_triggeredSpawnPoints.begin() + static_cast<std::ptrdiff_t>(i));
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
            _triggeredSpawnPoints.erase(_triggeredSpawnPoints.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace Corvane::Gameplay::Level
