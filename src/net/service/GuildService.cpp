#include "net/service/GuildService.h"

#include "net/records/guild/AcceptGuildInviteTO.h"
#include "net/records/guild/AddGuildPlayerTO.h"
#include "net/records/guild/CreatePlayerRequestTO.h"
#include "net/records/guild/DenyGuildInviteTO.h"
#include "net/records/guild/LeaveGuildTO.h"
#include "net/records/guild/RetrieveGuildByIdTO.h"
#include "net/service/ServiceCall.h"

namespace Assets::Script::Service {

using Corvane::Network::Service::ServiceCall;

namespace {

// The many guild records that name only the guild (as Id) and the acting player.
template <class T>
std::shared_ptr<T> GuildAndPlayer(const std::string& guildId, const std::string& playerId) {
    auto record = std::make_shared<T>();
    record->Id = guildId;
    record->PlayerId = playerId;
    return record;
}

std::shared_ptr<TO::Guild::Retrieve::RetrieveGuildByIdTO> Retrieve(const std::string& guildId,
                                                                   const std::string& playerId, bool clearNews) {
    auto record = std::make_shared<TO::Guild::Retrieve::RetrieveGuildByIdTO>();
    record->GuildId = guildId;
    record->PlayerId = playerId;
    record->ClearNews = clearNews;
    return record;
}

}  // namespace

void GuildService::RetrieveGuildById(const std::string& guildId, const std::string& playerId, bool clearNews,
                                     Answer<POCO::Guild::GuildModel> callback, Errors customErrorCallback,
                                     bool autoHandleLoading) {
    ServiceCall::Send<POCO::Guild::GuildModel>(Family, "retrieve_by_id", Retrieve(guildId, playerId, clearNews),
                                               autoHandleLoading, std::move(callback), std::move(customErrorCallback));
}

void GuildService::RetrieveBasicInfo(const std::string& guildId, const std::string& playerId,
                                     Answer<POCO::Guild::GuildModel> callback, Errors customErrorCallback,
                                     bool autoHandleLoading) {
    ServiceCall::Send<POCO::Guild::GuildModel>(Family, "retrieve_guild_basic_info", Retrieve(guildId, playerId, false),
                                               autoHandleLoading, std::move(callback), std::move(customErrorCallback));
}

void GuildService::JoinGuild(const std::string& playerId, const std::string& guildId, RequestCallback<> callback,
                             Errors customErrorCallback, bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::Player::AddGuildPlayerTO>(guildId, playerId);
    record->NewPlayerId = playerId;
    ServiceCall::Send(Family, "add_guild_player", std::move(record), autoHandleLoading, std::move(callback),
                      std::move(customErrorCallback));
}

void GuildService::LeaveGuild(const std::string& playerId, const std::string& guildId, RequestCallback<> callback,
                              Errors customErrorCallback, bool autoHandleLoading) {
    ServiceCall::Send(Family, "leave_guild", GuildAndPlayer<TO::Guild::Player::LeaveGuildTO>(guildId, playerId),
                      autoHandleLoading, std::move(callback), std::move(customErrorCallback));
}

void GuildService::SearchByName(const std::string& name, Answer<POCO::Guild::GuildModelList> callback,
                                Errors customErrorCallback, bool autoHandleLoading) {
    ServiceCall::Send<POCO::Guild::GuildModelList>(Family, "search_guild", ServiceCall::Text(name), autoHandleLoading,
                                                   std::move(callback), std::move(customErrorCallback));
}

void GuildService::CreateGuildRequest(const std::string& playerId, const std::string& guildId,
                                      RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading) {
    ServiceCall::Send(Family, "create_player_request",
                      GuildAndPlayer<TO::Guild::InviteAndRequest::CreatePlayerRequestTO>(guildId, playerId),
                      autoHandleLoading, std::move(callback), std::move(customErrorCallback));
}

void GuildService::AcceptGuildInvite(const std::string& guildId, const std::string& playerId,
                                     RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading) {
    ServiceCall::Send(Family, "accept_guild_invite",
                      GuildAndPlayer<TO::Guild::InviteAndRequest::AcceptGuildInviteTO>(guildId, playerId),
                      autoHandleLoading, std::move(callback), std::move(customErrorCallback));
}

void GuildService::DenyGuildInvite(const std::string& guildId, const std::string& playerId, RequestCallback<> callback,
                                   Errors customErrorCallback, bool autoHandleLoading) {
    ServiceCall::Send(Family, "deny_guild_invite",
                      GuildAndPlayer<TO::Guild::InviteAndRequest::DenyGuildInviteTO>(guildId, playerId),
                      autoHandleLoading, std::move(callback), std::move(customErrorCallback));
}

}  // namespace Assets::Script::Service
