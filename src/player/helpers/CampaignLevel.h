#pragma once

namespace Corvane::Players {

// "Level n" of a rule (a tutorial falling due, the bosses for hire, the item skins) is the campaign's
// n-th shipped level, while the shipped campaign's levels are numbered from 1101 on: every such place
// is read through here, so a player's progression and a level about to be played are compared in the
// campaign's own ids.
struct CampaignLevel {
    static constexpr int FirstId = 1101;
    // The campaign's `number`-th level (1 is its first).
    static constexpr int Id(int number) { return FirstId - 1 + number; }
};

}  // namespace Corvane::Players
