#pragma once

#include <array>

namespace Corvane::Gameplay::Unit::Skills {

// The ids of the animation events the skills answer: the name hashes of the event names the clips use.
class SkillEventsIds {
public:
    static int OnStartAnimation();
    static int OnStartApply();
    static int OnSkillApply();
    static int OnEndApply();
    static int OnCanMove();
    static int OnFootStep();
    static const std::array<int, 6>& AllEvents();
};

}  // namespace Corvane::Gameplay::Unit::Skills
