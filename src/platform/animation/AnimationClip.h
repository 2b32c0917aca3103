#pragma once

#include <string>
#include <vector>

#include "platform/animation/AnimationEvent.h"

namespace Platform {

// A clip of a model's animator: its length at speed 1 and its events in time order.
struct AnimationClip {
    std::string Name;
    float Length = 0.0f;
    bool Loop = false;
    std::vector<AnimationEvent> Events;
};

}  // namespace Platform
