/*
 * Walks from the player handler to its player to that player's current boss, testing each link, so
 * a missing link gives no value instead of zero charms.
 */
#include "game/PlayerLuckyCharms.h"

#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"

namespace Corvane::Game {

std::optional<int> PlayerLuckyCharms::CurrentBossLuckyCharms() const {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    Players::Player* player = handler != nullptr ? handler->Player.get() : nullptr;
    const Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (boss == nullptr) return std::nullopt;
    return boss->LuckyCharm();
}

}  // namespace Corvane::Game
