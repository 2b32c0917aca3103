#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/animation/AnimationEvent.h"

namespace Platform {

// A clip of a model's animator: its length at speed 1 and its events in time order.
struct AnimationClip {
    std::string Name;
    float Length = 0.0f;
    bool Loop = false;
    std::vector<AnimationEvent> Events;
};

// A clip asset: {"name", "length", "loop" (optional), "events": [{"function", "time", "intParameter" (optional)}]}; a missing or
// mistyped field, or a negative time, throws (the asset loader turns it into the asset's error).
void from_json(const nlohmann::json& j, AnimationClip& clip);

}  // namespace Platform
