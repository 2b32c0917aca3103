#pragma once

#include <array>
#include <string>

#include "ui/CVUISceneState.h"

namespace Corvane::UI {

// The lair's scene state: the lair grows with the player's progression, one of six scenes (and their
// bundles), the later the further the player has come. The base scene and bundle it is given are
// kept but never read.
class LairState : public CVUISceneState {
public:
    std::array<std::string, 6> LairStateScenes;
    std::array<std::string, 6> LairStateScenesAssetBundles;

    std::string StateScene() const override { return LairStateScenes[LairIndex()]; }
    std::string StateSceneAssetBundle() const override { return LairStateScenesAssetBundles[LairIndex()]; }

    // 5 with the progression mark 80, 4 with 64, 3 with 48, 2 with 32, 1 with 16, else 0 (also for a
    // player not loaded yet).
    static std::size_t LairIndex();
};

}  // namespace Corvane::UI
