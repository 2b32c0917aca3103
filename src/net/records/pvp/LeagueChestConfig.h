/*
 * Sets how many minions and formations a timed chest drops, the chances tied to rarity and to
 * neighbouring leagues, and the coin amounts. It holds values only and draws nothing itself. Each
 * number starts at a usable default, so changing an initialiser changes every record that does not
 * set that member.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/pvp/ChestCoinsConfig.h"

namespace POCO::Multiplayer {

// The contents of a timed chest. Configuration only; the authored defaults stand here.
struct LeagueChestConfig {
    std::int32_t MinionsToDrop = 3;
    // A lower bound inside MinionsToDrop, so keep it no larger than that; the defaults ask for 1
    // out of 3.
    std::int32_t MinMinionsFromChestRarity = 1;
    std::int32_t FormationsToDrop = 1;
    // The default equals FormationsToDrop, so the bound covers the single formation dropped.
    std::int32_t MinFormationsFromChestRarity = 1;
    // Written as a fraction of 1, like the two league chances below: 0.1 is 10 percent.
    float ItemFromChestRarityChance = 0.1f;
    std::int32_t LeaguesAbove = 1;
    std::int32_t LeaguesBelow = 2;
    float ItemFromLeagueAboveChance = 0.01f;
    float ItemFromLeagueBelowChance = 0.65f;
    std::int32_t BaseChestCoins = 20;
    std::int32_t ChestCoinsIncrement = 5;
    // The one member without an authored default: it is null in a new record. Its BaseValue and
    // IncrementValue are separate from the two coin numbers above, and nothing here keeps them in
    // step.
    std::shared_ptr<POCO::Multiplayer::ChestCoinsConfig> CoinsConfig;

    static constexpr auto WireKeys = Wire::Keys<LeagueChestConfig>(
        Wire::Key<0>(&LeagueChestConfig::MinionsToDrop, "MinionsToDrop"),
        Wire::Key<1>(&LeagueChestConfig::MinMinionsFromChestRarity, "MinMinionsFromChestRarity"),
        Wire::Key<2>(&LeagueChestConfig::FormationsToDrop, "FormationsToDrop"),
        Wire::Key<3>(&LeagueChestConfig::MinFormationsFromChestRarity, "MinFormationsFromChestRarity"),
        Wire::Key<4>(&LeagueChestConfig::ItemFromChestRarityChance, "ItemFromChestRarityChance"),
        Wire::Key<5>(&LeagueChestConfig::LeaguesAbove, "LeaguesAbove"),
        Wire::Key<6>(&LeagueChestConfig::LeaguesBelow, "LeaguesBelow"),
        Wire::Key<7>(&LeagueChestConfig::ItemFromLeagueAboveChance, "ItemFromLeagueAboveChance"),
        Wire::Key<8>(&LeagueChestConfig::ItemFromLeagueBelowChance, "ItemFromLeagueBelowChance"),
        Wire::Key<9>(&LeagueChestConfig::BaseChestCoins, "BaseChestCoins"),
        Wire::Key<10>(&LeagueChestConfig::ChestCoinsIncrement, "ChestCoinsIncrement"),
        Wire::Key<11>(&LeagueChestConfig::CoinsConfig, "CoinsConfig"));
};

}  // namespace POCO::Multiplayer
