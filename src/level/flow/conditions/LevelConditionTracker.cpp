/*
 * Removes one tracker either at once or after a fade, and both paths end by handing the object to
 * the scene's handler for destruction.
 */
#include "level/flow/conditions/LevelConditionTracker.h"

#include "level/flow/conditions/LevelConditionTrackerHandler.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Level {

void LevelConditionTracker::RemoveFollower(bool instant) {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    if (!instant) {
        StartCoroutine(DelayedRemoveAndDestroy());
        return;
    }
    GetGameObject()->SetActive(false);
    if (auto* handler = LevelConditionTrackerHandler::Instance()) handler->DestroyFollower(this);
}

Platform::Task LevelConditionTracker::DelayedRemoveAndDestroy() {
    HideFollower(false);
    co_yield Platform::WaitForSeconds{FadeSeconds};
    // The handler is looked up again because the one of 0.2 s ago may have gone with its scene.
    if (auto* handler = LevelConditionTrackerHandler::Instance()) handler->DestroyFollower(this);
}

}  // namespace Corvane::Gameplay::Level
