#pragma once

#include <string>

namespace Platform {

// A named event of an animation clip: the function the clip calls, when, in seconds from the
// clip's start at speed 1, and the whole number it passes (0 when the clip names none).
struct AnimationEvent {
    std::string FunctionName;
    float Time = 0.0f;
    int IntParameter = 0;
};

}  // namespace Platform
