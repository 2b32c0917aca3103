#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "meta/quests/DailyQuestRewards.h"
#include "platform/time/DateTime.h"
#include "net/records/player/PlayerModel.h"

namespace DevServer {

// What a collected daily quest pays, by the rule its row shows it with: the authored rubies, VIP
// points and tickets, and gold and experience from the player's level with the friends' bonuses and
// the bonus of the day's timed event of the content's rotation ("holder/EventCollection.json": an
// experience event raises the experience, a gold event the gold). The client gives the same amounts
// to its own copy of the player, so both hold the same afterwards.
class QuestPayments {
public:
    using Amounts = Corvane::DailyQuests::DailyQuestRewards;

    // The quest of the content's catalogue ("holder/DailyQuests.json") for the stored player with
    // `friends` friends at the server's moment `now`; none when the catalogue has no such quest.
    static std::optional<Amounts> Of(const std::string& contentDir, std::int32_t questId, const POCO::PlayerModel& player, int friends,
                                     Platform::DateTime now);
    // The player's level for a stored experience, counted up from level 1 as the client's player
    // counts it when it is loaded.
    static int PlayerLevel(std::int32_t experience);
    // Pays gold, rubies, player experience (none to a boss), VIP points and tickets into the stored
    // player. False when an amount would leave its range: the caller refuses and stores nothing.
    [[nodiscard]] static bool Pay(POCO::PlayerModel& player, const Amounts& amounts);
};

}  // namespace DevServer
