#pragma once

#include <string>
#include <vector>

namespace Corvane::Players {

// The presentation of one playthrough of the world map (matched to its configuration by Index).
struct Playthrough {
    int Index = 0;
    std::string NameKey;
    std::string IconName;
    // The world map's background and continent textures while this playthrough shows; none given
    // keeps the map's own.
    std::string MapBackgroundTexture{};
    std::vector<std::string> ContinentTextures{};
    // The scene templates of this playthrough's map and of the information panel shown over it (paths
    // under the scenes' folder); none given makes no map (the screen keeps the one it has) or no panel.
    std::string Map{};
    std::string InfoPanel{};
};

}  // namespace Corvane::Players
