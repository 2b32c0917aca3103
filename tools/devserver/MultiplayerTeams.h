#pragma once

#include <memory>
#include <vector>

#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Opponent.h"

namespace DevServer {

// The player-against-player teams this server starts with: a player's first team (an archer, a tank,
// a healer and a mage of the content's archetypes, league 1, on the arena's cells 0, 1, 3 and 4 of
// its one formation, equipped on slot 0, with 100 soul stones and the mode's tutorials played), the
// seeded returning player's, and three stored opponents on the far side's cells, which every
// quick-play request is answered with, in order; a skip brings a fourth.
class MultiplayerTeams {
public:
    // The soul stones a first team holds: a few skips' worth.
    static constexpr int SeededSoulStones = 100;
    // The seeded returning player's: short of a merge of two level-1 minions (102), so the merge buys
    // the rest for rubies; its box's sale pays the skip after it.
    static constexpr int SeededPlayerSoulStones = 50;
    // The quick-play wins the seeded returning player has towards its next chest.
    static constexpr int SeededPlayerWinsToChest = 2;
    // The seeded returning player's league experience: one championship win (25) short of the first
    // league's threshold (100) in the shipped configuration, so its first won championship promotes.
    static constexpr int SeededPlayerExperience = 75;
    static std::shared_ptr<POCO::Multiplayer::MultiplayerData> SeededTeam();
    // The seeded returning player's team, mid-edit as a player leaves one: the first team's four
    // minions with each cell typed for its archetype, the mage listed beside its empty cell, a second
    // archer listed to merge, an upgrade box listed to sell, one quick-play win short of a chest and one
    // championship win short of the second league.
    static std::shared_ptr<POCO::Multiplayer::MultiplayerData> SeededPlayersTeam();
    static std::vector<std::shared_ptr<POCO::Multiplayer::Opponent>> StoredOpponents();
    static std::shared_ptr<POCO::Multiplayer::Opponent> SkipOpponent();
};

}  // namespace DevServer
