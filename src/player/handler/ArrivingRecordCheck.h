#pragma once

#include <optional>
#include <string>

#include "net/records/player/PlayerModel.h"
#include "net/records/rewards/RewardInfo.h"

namespace Corvane::Players {

class Player;

// The server's records as they reach the player, read before anything of them is kept: a count
// below zero, an id below zero (a level id at zero or below), a reward that would carry a purse past
// its range, or a mode record whose counts are below zero or have no room left is no value the game can show or keep. The fault names the record
// and its field ("PlayerModel.Bosses[0].Experience = -5"); none means the record may be used.
class ArrivingRecordCheck {
public:
    static std::optional<std::string> PlayerFault(const POCO::PlayerModel& record);
    static std::optional<std::string> RewardFault(const POCO::RewardInfo& record, const Player* player);
};

}  // namespace Corvane::Players
