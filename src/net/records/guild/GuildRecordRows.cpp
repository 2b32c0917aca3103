#include "net/records/guild/GuildRecordRows.h"

#include "net/records/guild/GuildInviteToPlayerModel.h"
#include "net/records/guild/GuildInviteToPlayerModelList.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModelList.h"

namespace Corvane::Network::Records {

void AddGuildServerRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<POCO::Guild::GuildInviteToPlayerModel>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Guild::PlayerRequestToGuildModel>>>();
    table.Add<POCO::Guild::GuildInviteToPlayerModel>();
    table.Add<POCO::Guild::GuildInviteToPlayerModelList>();
    table.Add<POCO::Guild::PlayerRequestToGuildModel>();
    table.Add<POCO::Guild::PlayerRequestToGuildModelList>();
    table.Add<POCO::Guild::PlayerGuildModel>();
}

void AddGuildRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<POCO::Guild::GuildInviteToPlayerModel>>>();
    table.Add<POCO::Guild::PlayerGuildModel>();
    table.Add<POCO::Guild::GuildInviteToPlayerModel>();
    table.Add<POCO::Guild::PlayerRequestToGuildModel>();
}

}  // namespace Corvane::Network::Records
