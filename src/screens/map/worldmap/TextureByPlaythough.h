#pragma once

#include <string>

namespace Corvane::GUI::WorldMap {

// The texture a node's model wears in one playthrough.
struct TextureByPlaythough {
    int PlaythroughIndex = 0;
    std::string Texture;
};

}  // namespace Corvane::GUI::WorldMap
