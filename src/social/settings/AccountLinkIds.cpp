/*
 * Copies the linked ids out of the current player's record, and writes single ones back into it;
 * no request is sent from here.
 */
#include "social/settings/AccountLinkIds.h"

#include "player/handler/PlayerHandler.h"

namespace Corvane::Social {

namespace {

}  // namespace

AccountLinkIds AccountLinkIds::OfCurrentPlayer() {
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr) return {};
    // Filled by position, in the order the fields are declared. Swapping two would still compile
    // and mix up the accounts.
    return {player->Id, player->FacebookId, player->GoogleId, player->GameCenterId};
}

void AccountLinkIds::Store(POCO::AccountLinkType type, const std::string& id) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr) return;
    switch (type) {
        case POCO::AccountLinkType::Facebook: player->FacebookId = id; break;
        case POCO::AccountLinkType::Google: player->GoogleId = id; break;
        case POCO::AccountLinkType::GameCenter: player->GameCenterId = id; break;
        case POCO::AccountLinkType::Device: break;
    }
}

}  // namespace Corvane::Social
