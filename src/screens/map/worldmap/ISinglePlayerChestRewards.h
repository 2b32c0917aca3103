#pragma once

#include <string>
#include <vector>

namespace Corvane::GUI::WorldMap {

// The minions a single-player level's chest can hold, which the player-against-player layer's chest
// configuration knows. The composition root installs one over that configuration; without one no
// level shows minions.
class ISinglePlayerChestRewards {
public:
    virtual ~ISinglePlayerChestRewards() = default;
    // The icon sprite of each minion of the level's chests, in the configuration's order; none for a
    // level without a chest.
    virtual std::vector<std::string> MinionIcons(int levelId) = 0;

    static inline ISinglePlayerChestRewards* Current = nullptr;
};

}  // namespace Corvane::GUI::WorldMap
