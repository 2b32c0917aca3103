#pragma once

#include <deque>

namespace Corvane::Lair {

// The boss bar's queued level-up animation: target widths and the levels reached, drained by frame
// tasks that share the queues. The width of an experience is clamped to the bar; a level that needs
// no experience (the cap) shows the bar full.
class ExperienceBarQueue {
public:
    static constexpr float Duration = 1.0f;

    std::deque<int> Widths;
    std::deque<int> Levels;

    static int Width(int experience, int needed, int minWidth, int maxWidth);

    // The step a draining task takes next: animate to Target over AnimateFor, then wait WaitFor
    // (0 after the last entry: the task ends there instead of waiting a division by zero).
    struct Step {
        int Target = 0;
        float AnimateFor = 0.0f;
        float WaitFor = 0.0f;
        bool Last = false;
    };
    // Takes the head width out; false when the queue is empty and the task ends.
    bool Next(Step& step);
};

}  // namespace Corvane::Lair
