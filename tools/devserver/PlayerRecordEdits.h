#pragma once

#include <cstdint>
#include <memory>

#include "net/records/player/PlayerModel.h"
#include "net/records/rewards/RewardInfo.h"

namespace DevServer {

// The small edits the routes make to a stored player record, in one place so that every route finds
// a boss and moves a piece between lists the same way.
class PlayerRecordEdits {
public:
    using ItemList = Wire::List<std::shared_ptr<POCO::Item>>;

    // The player's boss of that id; null when the player has none.
    static std::shared_ptr<POCO::BossModel> BossOf(POCO::PlayerModel& player, std::int32_t bossId);
    // Takes the piece of that instance out of the list; null when the list holds none.
    static std::shared_ptr<POCO::Item> Take(ItemList& list, std::int32_t instanceId);
    // Appends the piece, making the list if the record had none.
    static void Put(ItemList& list, std::shared_ptr<POCO::Item> item);
    // A reward's gold, rubies, experience (the player's and the boss's) and VIP points, paid in
    // through the checked adds: false when one would leave its range, and then the caller refuses
    // the action and stores nothing.
    // The heroes a play's result says its boss defeated, counted as the client counts them: on the
    // lifetime counter of the boss's race (dragon, skeleton, squid) and on that of its class (warrior,
    // mage, archer), and on the boss's own. A negative count is none; one past the most the played
    // level can spawn (`most`) is held there, as no play defeats more.
    static void CountDefeatedHeroes(POCO::PlayerModel& player, POCO::BossModel& boss, std::int32_t killed, std::int32_t most);
    [[nodiscard]] static bool PayCurrencies(POCO::PlayerModel& player, POCO::BossModel& boss, const POCO::RewardInfo& reward);
};

}  // namespace DevServer
