#pragma once

#include <string>

namespace Platform {

// A named event of an animation clip: the function the clip calls and when, in seconds from the
// clip's start at speed 1.
struct AnimationEvent {
    std::string FunctionName;
    float Time = 0.0f;
};

}  // namespace Platform
