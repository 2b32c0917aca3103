#pragma once

#include <string>

#include "level/LevelSceneObjects.h"
#include "level/presentation/followers/UIFollowTargetHandler.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Level {

// The handler of objective trackers. No tracker survives a change of scene: every scene unload
// removes them all at once.
//
// Lifetime contract: listens to the scene unload from its enabling to its disabling (the hook is
// the condition manager's, installed by the composition root).
class LevelConditionTrackerHandler : public Followers::UIFollowTargetPointingHandler {
public:
    // The handler of the loaded scenes (none when there is none).
    static LevelConditionTrackerHandler* Instance();

    void OnEnable() override;
    void OnDisable() override;
    void SceneChange(std::string loadedScene);

private:
    bool _listening = false;
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSceneObjects::ConditionTrackerHandler> _cached{};
};

}  // namespace Corvane::Gameplay::Level
