/*
 * Answers each question from GuildManager::Instance() at the moment of the call and keeps no copy
 * of the guild's data. A missing manager has its own answer: no guild, no officer, no request
 * count, zero unseen chat messages.
 */
#include "game/GuildBadgeState.h"

#include "guild/GuildManager.h"
#include "net/records/guild/GuildPrivilege.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"

namespace Corvane::Game {

using Guild::GuildManager;

bool GuildBadgeState::InGuild() {
    const GuildManager* client = GuildManager::Instance();
    return client != nullptr && client->Guild != nullptr;
}

// The player's own row of the guild's members: an owner or an administrator leads it.
bool GuildBadgeState::IsOfficer() {
    const GuildManager* client = GuildManager::Instance();
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (client == nullptr || !client->Guild || !client->Guild->Members || handler == nullptr || !handler->Player) return false;
    // Empty rows are skipped and the first row with the player's id decides. A player without a
    // row falls through to false.
    for (const auto& member : *client->Guild->Members) {
        if (member && member->PlayerId == handler->Player->Id) {
            return member->Privilege == POCO::Guild::GuildPrivilege::Owner || member->Privilege == POCO::Guild::GuildPrivilege::Administrator;
        }
    }
    return false;
}

std::optional<std::size_t> GuildBadgeState::PlayersRequests() {
    const GuildManager* client = GuildManager::Instance();
    // An empty optional means that no list is there to count, whereas a list without requests
    // gives 0.
    if (client == nullptr || !client->Guild || !client->Guild->PlayersRequests) return std::nullopt;
    return client->Guild->PlayersRequests->size();
}

int GuildBadgeState::UnseenChatQuantity() {
    const GuildManager* client = GuildManager::Instance();
    return client != nullptr ? client->UnseenChatQuantity() : 0;
}

}  // namespace Corvane::Game
