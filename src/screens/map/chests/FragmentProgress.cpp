/*
 * Works out a fragment bar's start and end from plain counts; Reveal wraps Of with the per-id
 * tallies and then records the card, so cards of one id continue from each other.
 */
#include "screens/map/chests/FragmentProgress.h"

#include <algorithm>

namespace Corvane::GUI::Panels {

FragmentProgress FragmentProgress::Of(int owned, std::optional<int> totalInReward, std::optional<int> awardedSoFar,
                                      int earnedQuantity, int needed) {
    FragmentProgress p;
    // With 12 owned, 10 in the reward and 4 already revealed, Initial is 12 - 10 + 4 = 6. A card
    // of 3 gives Target 9, and with 8 needed the fractions are 0.75 and 1.125. The outer max keeps
    // the count at 0 when less is held than the reward gave.
    p.Initial = std::max(0, std::max(0, owned) - totalInReward.value_or(0) + awardedSoFar.value_or(0));
    p.Target = p.Initial + std::max(0, earnedQuantity);
    p.Needed = needed;
    // This branch also keeps the divisions below from dividing by zero.
    if (needed <= 0) {
        p.InitialFraction = 1.0f;
        p.TargetFraction = 1.0f;
    } else {
        p.InitialFraction = std::min(1.0f, static_cast<float>(p.Initial) / static_cast<float>(needed));
        p.TargetFraction = static_cast<float>(p.Target) / static_cast<float>(needed);
    }
    return p;
}

FragmentProgress FragmentProgress::Reveal(int id, int owned, int earnedQuantity, int needed,
                                          const std::map<int, int>& totals, std::map<int, int>& awarded) {
    auto total = totals.find(id);
    auto given = awarded.find(id);
    FragmentProgress p = Of(owned, total != totals.end() ? std::optional<int>(total->second) : std::nullopt,
                            given != awarded.end() ? std::optional<int>(given->second) : std::nullopt,
                            earnedQuantity, needed);
    // Added only after Of has read the tally, or the card would count itself as already revealed.
    // An id without an entry starts from 0.
    awarded[id] += earnedQuantity;
    return p;
}

}  // namespace Corvane::GUI::Panels
