#pragma once

#include <memory>

#include "net/records/player/PlayerModel.h"
#include "player/model/Player.h"

namespace Corvane::Players {

// The server's player record as the client's Player. Builds new objects and keeps nothing; in
// particular it writes nothing into the player the handler holds, so converting an inspected
// player's record leaves the local player as it was.
class PlayerModelExtensionMethods {
public:
    // useLocalSkillSlots is handed to every boss's conversion. A record without a boss list is
    // given an empty one.
    static std::unique_ptr<Player> GetPlayer(POCO::PlayerModel& playerModel, bool useLocalSkillSlots);
    // Only id, name and bosses.
    static std::unique_ptr<Player> GetFriend(POCO::PlayerModel& playerModel);
    // The client's player as a new server record, as the local mock keeps its copy of the player
    // while a tutorial runs: identity, currencies, counters, progression, tutorial flags (the boss
    // for hire's and the global war's are not written), what the player holds and its bosses.
    static std::shared_ptr<POCO::PlayerModel> GetPlayerModel(const Player& player);

    // The record's minerals and mineral fragments as the player holds them (a definition the
    // catalogue lacks stays none), and back; missing or empty entries give none.
    static std::vector<RuntimeMineral> GetRuntimeMinerals(const Wire::List<std::shared_ptr<POCO::Mineral>>& minerals);
    static std::vector<RuntimeMineralFragment> GetRuntimeMineralsFragments(
        const Wire::List<std::shared_ptr<POCO::MineralFragment>>& minerals);
    static std::vector<std::shared_ptr<POCO::Mineral>> GetMinerals(const std::vector<RuntimeMineral>& runtimeMinerals);
    static std::vector<std::shared_ptr<POCO::MineralFragment>> GetMineralFragments(
        const std::vector<RuntimeMineralFragment>& runtimeMinerals);
};

}  // namespace Corvane::Players
