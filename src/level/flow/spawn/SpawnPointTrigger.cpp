/*
 * Ties a trigger area to its object's life: the checker knows it from waking to destruction, tests
 * it while it is enabled and fills its list of units.
 */
#include "level/flow/spawn/SpawnPointTrigger.h"

#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Level {

// The copy takes the configuration alone: its unit list starts empty and its next check at frame
// 0, so it raises enter events of its own.
SpawnPointTrigger::SpawnPointTrigger(const SpawnPointTrigger& other)
    : Platform::Component(other), TriggerTriggerConfig(other.TriggerTriggerConfig) {}

bool SpawnPointTrigger::LiesUnder(const Platform::GameObject& holder) const {
    for (const Platform::Transform* t = &GetGameObject()->GetTransform(); t != nullptr; t = t->Parent()) {
        if (t == &holder.GetTransform()) return true;
    }
    return false;
}

void SpawnPointTrigger::Awake() { SpawnPointTriggerController::KnowTrigger(*this); }

void SpawnPointTrigger::OnEnable() { SpawnPointTriggerController::AddTrigger(*this, TriggerTriggerConfig.ResetYPosition); }

void SpawnPointTrigger::OnDisable() { SpawnPointTriggerController::RemoveTrigger(*this); }

void SpawnPointTrigger::OnDestroy() {
    SpawnPointTriggerController::RemoveTrigger(*this);
    SpawnPointTriggerController::ForgetTrigger(*this);
}

}  // namespace Corvane::Gameplay::Level
