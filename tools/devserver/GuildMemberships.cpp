/*
 * Decodes a player's stored membership row and hands it back only when it names a guild.
 */
#include "GuildMemberships.h"

#include <string_view>
#include <vector>

#include "Answers.h"

namespace DevServer {

std::shared_ptr<POCO::Guild::PlayerGuildModel> GuildMemberships::Of(Database& db, const std::string& playerId) {
    const std::vector<std::uint8_t> stored = db.GuildState(MembershipKey(playerId));
    // Removal from a guild overwrites this row with empty bytes.
    if (stored.empty()) return nullptr;
    auto membership =
        Answers::Read<POCO::Guild::PlayerGuildModel>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
    // Callers may dereference GuildId on a non-null result, since a missing or empty id yields
    // null.
    return membership && membership->GuildId && !membership->GuildId->empty() ? membership : nullptr;
}

}  // namespace DevServer
