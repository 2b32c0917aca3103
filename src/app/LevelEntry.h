#pragma once

#include <functional>
#include <string>
#include <vector>

#include "level/flow/Level.h"
#include "level/flow/LocationAsset.h"
#include "platform/tasks/Task.h"
#include "player/helpers/LevelUtil.h"

namespace Corvane::App {

// The road of a play button into a level: every bundle the level needs is loaded (with its
// dependencies, through the asset manager's retry popups), then the level is opened on the server.
class LevelEntry {
public:
    // The boss's gameplay bundles, the hired boss's, then the level's own; a name may repeat.
    static std::vector<std::string> GetRequiredBundlesToPlayLevel(const std::vector<std::string>& bossBundles,
                                                                  const std::vector<std::string>& hiredBossBundles,
                                                                  const Level::LocationAsset& location,
                                                                  const Level::Level& level);

    // A frame-stepped task: waits while an interface tutorial runs, loads the bundles and waits for
    // the whole load, then opens the level (Players::LevelUtil::PlayCurrentLevelInstantly). A load
    // that fails never opens the level; the asset manager's popups tell the player.
    static Platform::Task PlayCurrentLevel(std::vector<std::string> bundles, Players::LevelUtil::LevelEntry entry,
                                           std::function<void()> openLevelScene);
};

}  // namespace Corvane::App
