#pragma once

#include <string>
#include <vector>

namespace Corvane::Util {

// The registry slot of the languages the profanity filter checks, as the game's configuration names
// them; filled with that configuration. Without it the filter checks every language it knows.
struct ProfanityLanguages {
    using Slot = std::vector<std::string>;
};

}  // namespace Corvane::Util
