#pragma once

#include <memory>
#include <string>
#include <vector>

#include "units/core/skills/SkillAnimationEvent.h"

namespace Corvane::Gameplay::Unit::Skills {

// The timeline of a skill's animation: the state it plays, the clip its events come from, the clip's
// length at speed 1 and the baked events (the start event first). Events may be shared between the
// animations of one model.
struct SkillAnimation {
    std::string AnimationName;
    std::string ClipName;
    float ClipDuration = 0.0f;
    std::shared_ptr<const std::vector<SkillAnimationEvent>> Events;
};

}  // namespace Corvane::Gameplay::Unit::Skills
