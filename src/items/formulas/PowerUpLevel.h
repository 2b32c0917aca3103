#pragma once

#include <optional>
#include <vector>

namespace Corvane::Units::Items {

// One condition of a level as the power-up checks read it: the experience it rewards and the
// conditions nested under it.
struct PowerUpLevelCondition {
    int Xp = 0;
    std::vector<PowerUpLevelCondition> Childs;

    bool HasChilds() const { return !Childs.empty(); }
};

// The sizes of the loot lists of a level's loot table.
struct PowerUpLootTable {
    int MineralsLootConfig = 0;
    int TrinketsLootConfig = 0;
    int FragmentLootConfig = 0;
};

// What the pre-level power-up checks read of the level being entered; the level flow fills it
// from its level, which lives in a layer this one does not see.
struct PowerUpLevel {
    std::vector<PowerUpLevelCondition> LevelConditions;
    // Entries of the level loot's booster drop chances.
    int BoosterDropChance = 0;
    // The loot table for any class and any playable race; none when the level has none.
    std::optional<PowerUpLootTable> AnyLootTable;
};

}  // namespace Corvane::Units::Items
