#include "social/settings/AccountLinkIds.h"

#include "player/handler/PlayerHandler.h"

namespace Corvane::Social {

namespace {

Players::Player* CurrentPlayer() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}

}  // namespace

AccountLinkIds AccountLinkIds::OfCurrentPlayer() {
    const Players::Player* player = CurrentPlayer();
    if (player == nullptr) return {};
    return {player->Id, player->FacebookId, player->GoogleId, player->GameCenterId};
}

void AccountLinkIds::Store(POCO::AccountLinkType type, const std::string& id) {
    Players::Player* player = CurrentPlayer();
    if (player == nullptr) return;
    switch (type) {
        case POCO::AccountLinkType::Facebook: player->FacebookId = id; break;
        case POCO::AccountLinkType::Google: player->GoogleId = id; break;
        case POCO::AccountLinkType::GameCenter: player->GameCenterId = id; break;
        case POCO::AccountLinkType::Device: break;
    }
}

}  // namespace Corvane::Social
