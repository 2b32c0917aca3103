/*
 * Turns experience into bar widths and hands out queued widths with timings that shorten as the
 * queue grows.
 */
#include "screens/lair/ExperienceBarQueue.h"

#include <algorithm>

#include "items/formulas/ItemRounding.h"

namespace Corvane::Lair {

int ExperienceBarQueue::Width(int experience, int needed, int minWidth, int maxWidth) {
    const float fraction =
        needed <= 0 ? 1.0f : std::clamp(static_cast<float>(experience) / static_cast<float>(needed), 0.0f, 1.0f);
    return Units::Items::ItemRounding::HalfEven(static_cast<float>(minWidth) +
                                                fraction * static_cast<float>(maxWidth - minWidth));
}

bool ExperienceBarQueue::Next(Step& step) {
    if (Widths.empty()) return false;
    step.Target = Widths.front();
    // With three widths queued the first animates for 1/3 s; two then remain, so the wait is 1/2 +
    // 0.1 = 0.6 s.
    step.AnimateFor = Duration / static_cast<float>(Widths.size());
    Widths.pop_front();
    step.Last = Widths.empty();
    step.WaitFor = step.Last ? 0.0f : Duration / static_cast<float>(Widths.size()) + 0.1f;
    return true;
}

}  // namespace Corvane::Lair
