#pragma once

#include <map>
#include <string>
#include <vector>

#include "net/records/player/PlayerModel.h"
#include "net/records/pvp/CachedAction.h"
#include "net/records/pvp/MinionArchetype.h"
#include "net/records/pvp/UpgradeBoxConfig.h"
#include "pvp/config/MultiplayerConfiguration.h"

namespace DevServer {

// The mode's inventory edits as this server applies a batch of them: in order, each to the stored
// mode data as the last left it, at the prices the client computes with the shared formulas. A
// batch is taken whole or not at all: the first edit that names something the player lacks, leaves
// an argument out or cannot be paid refuses it, and the record is left as it was.
class MultiplayerInventoryEdits {
public:
    struct Terms {
        Corvane::Multiplayer::MultiplayerConfiguration Config;
        std::vector<POCO::Multiplayer::UpgradeBoxConfig> Boxes;
        // The class of each archetype id of the content's collection: a cell that asks for a class
        // takes only minions of it (an `ANY` cell takes every minion).
        std::map<int, POCO::Multiplayer::MinionArchetype> Classes;
    };

    // Empty when every edit applied; else why the batch was refused (the record is then unchanged).
    static std::string Apply(POCO::PlayerModel& player, const std::vector<POCO::Multiplayer::CachedAction>& actions,
                             const Terms& terms);
    // Soul stones for rubies at the shared rate; empty when applied. The client buys only what a
    // purchase lacks, and a purchase lacks at most its price: no more is sold at once than the
    // dearest price the player could pay in soul stones now (`MostAPurchaseCosts`).
    static std::string BuyCoins(POCO::PlayerModel& player, int coins, const Terms& terms);
    // The dearest soul-stone price the player's mode record offers: a skip at its league, a merge
    // of any minion it holds, a box used on its most boxed minion.
    static std::int64_t MostAPurchaseCosts(const POCO::PlayerModel& player, const Terms& terms);
};

}  // namespace DevServer
