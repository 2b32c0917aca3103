#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "net/service/RequestCallback.h"

namespace Assets::Scripts::Service {
class PlayerService;
}
namespace Corvane::Players {
class Player;
}

namespace Corvane::Tutorials {

class InterfaceTutorialScript;

// The end of a tutorial the server records: its request goes for the current player (and, where it
// names one, the current boss); its answer sets the player's flag on the client model, whether or not
// the script is still there, and then, the script there, ends the tutorial (or does what the script
// gives first). Without the player, or the boss the request names, the line given is logged and the
// tutorial ends unrecorded.
class TutorialFinishRecord {
public:
    using Done = Network::Service::RequestCallback<>;
    // Sends the script's request: the player's id, the current boss's (0 for a request naming none).
    using Request = std::function<void(Assets::Scripts::Service::PlayerService&, const std::string& playerId, std::int32_t bossId, Done done)>;
    using Then = std::function<void(InterfaceTutorialScript&)>;
    enum class For { Player, PlayerAndBoss };

    static void Send(InterfaceTutorialScript& script, For who, const std::string& missing, Request request, bool Players::Player::*finished,
                     Then then = {});
};

}  // namespace Corvane::Tutorials
