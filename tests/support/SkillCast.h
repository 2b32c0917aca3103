/*
 * Builds the animation data of a skill cast in memory, with one start event at time zero followed
 * by one apply event for each given time.
 */
#pragma once

#include <memory>
#include <vector>

#include "units/core/skills/SkillAnimation.h"
#include "units/core/skills/SkillAnimationEvent.h"
#include "units/core/skills/SkillUtil.h"

namespace TestSupport {

// A minion skill's cast animation "Attack" of that length, applying at each of those times.
inline Corvane::Gameplay::Unit::Skills::SkillAnimation SkillCast(std::vector<float> applyTimes = {0.4f}, float duration = 1.0f) {
    namespace Skills = Corvane::Gameplay::Unit::Skills;
    Skills::SkillAnimation animation;
    animation.AnimationName = animation.ClipName = "Attack";
    animation.ClipDuration = duration;
    // The list is held by a shared pointer, so it outlives this function along with the returned
    // animation.
    auto events = std::make_shared<std::vector<Skills::SkillAnimationEvent>>();
    events->push_back({"OnStartAnimation", Skills::SkillUtil::GetStringHash("OnStartAnimation"), 0.0f});
    // Times 0.2 and 0.6 give three events, at 0, 0.2 and 0.6. They keep the caller's order and are
    // not checked against the duration; an empty list leaves only the start event.
    for (float at : applyTimes) events->push_back({"OnSkillApply", Skills::SkillUtil::GetStringHash("OnSkillApply"), at});
    animation.Events = events;
    return animation;
}

}  // namespace TestSupport
