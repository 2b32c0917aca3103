/*
 * Turns the player's progression marks into a lair index from 0 to 5, with 0 when there is no
 * player.
 */
#include "app/states/LairState.h"

#include <algorithm>

#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"

namespace Corvane::UI {

std::size_t LairState::LairIndex() {
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr || !handler->Player) return 0;
    const std::vector<int>& progression = handler->Player->Progression;
    auto has = [&progression](int mark) { return std::find(progression.begin(), progression.end(), mark) != progression.end(); };
    // Highest mark first: 16, 32 and 48 together give 3, as does 48 alone.
    if (has(80)) return 5;
    if (has(64)) return 4;
    if (has(48)) return 3;
    if (has(32)) return 2;
    if (has(16)) return 1;
    return 0;
}

}  // namespace Corvane::UI
