#pragma once

#include <string>

namespace Corvane::Players {

// The presentation of one playthrough of the world map (matched to its configuration by Index).
struct Playthrough {
    int Index = 0;
    std::string NameKey;
    std::string IconName;
};

}  // namespace Corvane::Players
