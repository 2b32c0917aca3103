#include "level/flow/spawn/SpawnPointTrigger.h"

#include "level/flow/spawn/SpawnPointTriggerController.h"

namespace Corvane::Gameplay::Level {

SpawnPointTrigger::SpawnPointTrigger(const SpawnPointTrigger& other)
    : Platform::Component(other), TriggerTriggerConfig(other.TriggerTriggerConfig) {}

void SpawnPointTrigger::Awake() { SpawnPointTriggerController::KnowTrigger(*this); }

void SpawnPointTrigger::OnEnable() { SpawnPointTriggerController::AddTrigger(*this, TriggerTriggerConfig.ResetYPosition); }

void SpawnPointTrigger::OnDisable() { SpawnPointTriggerController::RemoveTrigger(*this); }

void SpawnPointTrigger::OnDestroy() {
    SpawnPointTriggerController::RemoveTrigger(*this);
    SpawnPointTriggerController::ForgetTrigger(*this);
}

}  // namespace Corvane::Gameplay::Level
