#pragma once

#include "net/records/player/PlayerModel.h"

namespace DevServer {

// What one player may see of another (an inspection, a ranking row, a friend, a guild member, the
// account a code offers): who the player is and what it plays with, never its device, its logins,
// its purses and purchases, its mail or its friends' lists. A route that answers about a player other
// than the asking one answers this view.
class PublicPlayer {
public:
    static POCO::PlayerModel Of(const POCO::PlayerModel& player);
};

}  // namespace DevServer
