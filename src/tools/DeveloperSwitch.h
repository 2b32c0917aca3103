#pragma once

#include <string_view>

namespace Corvane::Tools {

// The one gate of every developer tool: it acts only while the game is configured for the
// development server; otherwise the refusal is logged and nothing happens.
class DeveloperSwitch {
public:
    static bool Allows(std::string_view tool);
    // The switch itself, read without a word: for what polls it every frame.
    static bool On();
};

}  // namespace Corvane::Tools
