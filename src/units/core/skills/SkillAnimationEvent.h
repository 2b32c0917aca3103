#pragma once

#include <string>

namespace Corvane::Gameplay::Unit::Skills {

// One baked event of a skill's animation: its name, the name's hash and its time at speed 1.
struct SkillAnimationEvent {
    std::string EventName;
    int EventId = 0;
    float AnimationTime = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Skills
