/*
 * Looks the player up afresh on each call, and gives null until a handler exists and holds a
 * player.
 */
#include "screens/lair/LairPlayer.h"

#include "player/handler/PlayerHandler.h"

namespace Corvane::Lair {

Players::Player* LairPlayer::Get() {
    if (Override != nullptr) return Override;
    auto* handler = Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}

}  // namespace Corvane::Lair
