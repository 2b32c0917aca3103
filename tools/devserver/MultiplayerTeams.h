#pragma once

#include <memory>
#include <vector>

#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Opponent.h"

namespace DevServer {

// The player-against-player teams this server starts with: the seeded player's (an archer, a tank,
// a healer and a mage of the content's archetypes, league 1, on the arena's cells 0, 1, 3 and 4 of
// its one formation, equipped on slot 0, with 100 soul stones and the mode's tutorials played) and three stored opponents on the far side's cells, which
// every quick-play request is answered with, in order; a skip brings a fourth.
class MultiplayerTeams {
public:
    // The soul stones the seeded team holds: a few skips' worth.
    static constexpr int SeededSoulStones = 100;
    static std::shared_ptr<POCO::Multiplayer::MultiplayerData> SeededTeam();
    static std::vector<std::shared_ptr<POCO::Multiplayer::Opponent>> StoredOpponents();
    static std::shared_ptr<POCO::Multiplayer::Opponent> SkipOpponent();
};

}  // namespace DevServer
