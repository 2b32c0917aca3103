#pragma once

#include <memory>
#include <string>

#include "Database.h"
#include "net/records/guild/PlayerGuildModel.h"

namespace DevServer {

// Where this server keeps a guild and a player's membership in it, for the routes and the seeding
// that read or write them outside the guild routes.
class GuildMemberships {
public:
    static std::string GuildKey(const std::string& guildId) { return "guild:" + guildId; }
    static std::string MembershipKey(const std::string& playerId) { return "membership:" + playerId; }
    // The player's membership; none when the player is in no guild.
    static std::shared_ptr<POCO::Guild::PlayerGuildModel> Of(Database& db, const std::string& playerId);
};

}  // namespace DevServer
