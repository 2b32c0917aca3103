#pragma once

#include <map>
#include <optional>

namespace Corvane::GUI::Panels {

// How far one revealed fragment card brings the player towards the item: the count before the card
// (what is held now, less the whole reward's fragments of that id, plus those already revealed in
// this popup), the count after it and the bar's fractions. A player holding none (-1) holds 0; an id
// without a tally counts 0; an item that needs no fragment shows a full bar.
struct FragmentProgress {
    int Initial = 0;
    int Target = 0;
    int Needed = 0;
    float InitialFraction = 0.0f;  // at most 1
    float TargetFraction = 0.0f;   // not clamped

    static FragmentProgress Of(int owned, std::optional<int> totalInReward, std::optional<int> awardedSoFar,
                               int earnedQuantity, int needed);
    // Reads both tallies of `id` (absent entries count 0) and adds the card's quantity to the awarded one.
    static FragmentProgress Reveal(int id, int owned, int earnedQuantity, int needed, const std::map<int, int>& totals,
                                   std::map<int, int>& awarded);
};

}  // namespace Corvane::GUI::Panels
