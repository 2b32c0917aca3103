/*
 * Finds the tracker handler of the loaded scenes and ties its listening to its enabled state. A
 * scene unload then reaches SceneChange, which clears the followers instantly, with no fade left
 * running.
 */
#include "level/flow/conditions/LevelConditionTrackerHandler.h"

#include "level/flow/conditions/LevelConditionManager.h"
#include "platform/engine/Object.h"

namespace Corvane::Gameplay::Level {

namespace {
using UnloadAction = Callbacks::Action<std::string>;
}

LevelConditionTrackerHandler* LevelConditionTrackerHandler::Instance() {
    // An empty slot leads to a new search, so a failed lookup is repeated on the next call.
    if (auto* cached = _cached->Get()) return cached;
    auto* found = Platform::Object::FindObjectOfType<LevelConditionTrackerHandler>();
    _cached = found;
    return found;
}

void LevelConditionTrackerHandler::OnEnable() {
    Followers::UIFollowTargetPointingHandler::OnEnable();
    // The flag keeps a second enabling from registering twice; with no hook installed it stays
    // false and OnDisable skips the unregistering.
    if (_listening || LevelConditionManager::SceneUnloadEvent == nullptr) return;
    if (auto* unload = LevelConditionManager::SceneUnloadEvent()) {
        unload->Register(UnloadAction(this, &LevelConditionTrackerHandler::SceneChange));
        _listening = true;
    }
}

void LevelConditionTrackerHandler::OnDisable() {
    if (_listening) {
        _listening = false;
        if (auto* unload = LevelConditionManager::SceneUnloadEvent != nullptr ? LevelConditionManager::SceneUnloadEvent() : nullptr) {
            unload->Unregister(UnloadAction(this, &LevelConditionTrackerHandler::SceneChange));
        }
    }
    Followers::UIFollowTargetPointingHandler::OnDisable();
}

void LevelConditionTrackerHandler::SceneChange(std::string) { RemoveAllFollowers(true); }

}  // namespace Corvane::Gameplay::Level
