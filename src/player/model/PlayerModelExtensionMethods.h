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
};

}  // namespace Corvane::Players
