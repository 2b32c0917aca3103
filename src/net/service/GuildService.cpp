#include "net/service/GuildService.h"

#include "net/records/guild/AcceptGuildInviteTO.h"
#include "net/records/guild/AcceptPlayerRequestTO.h"
#include "net/records/guild/AddFragmentRequestTO.h"
#include "net/records/guild/AddGuildMessageTO.h"
#include "net/records/guild/CollectGuildRaidLootTO.h"
#include "net/records/guild/CreateGuildInviteTO.h"
#include "net/records/guild/CreateGuildTO.h"
#include "net/records/guild/DemoteFromAdmTO.h"
#include "net/records/guild/DenyPlayerRequestTO.h"
#include "net/records/guild/DonatoToFragmentRequestTO.h"
#include "net/records/guild/FinishPlayGuildRaidTO.h"
#include "net/records/guild/PromoteToGuildAdmTO.h"
#include "net/records/guild/RemoveGuildInviteTO.h"
#include "net/records/guild/RemoveGuildPlayerTO.h"
#include "net/records/guild/RetrieveGuildInviteTO.h"
#include "net/records/guild/RetrieveGuildMessageTO.h"
#include "net/records/guild/RetrieveGuildRaidGlobalRankingTO.h"
#include "net/records/guild/RetrieveGuildRaidTO.h"
#include "net/records/guild/RetrieveMessageOfTheDayTO.h"
#include "net/records/guild/RetrievePlayerRequestTO.h"
#include "net/records/guild/RetrieveRequestTO.h"
#include "net/records/guild/SearchRecommendedTO.h"
#include "net/records/guild/StartPlayGuildRaidTO.h"
#include "net/records/guild/UpdateGuildBasicInfoTO.h"
#include "net/records/guild/UpdateGuildOwnerTO.h"
#include "net/records/guild/UpdateMessageOfTheDayTO.h"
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

// The records that name the guild as GuildId.
template <class T>
std::shared_ptr<T> NamedGuildAndPlayer(const std::string& guildId, const std::string& playerId) {
    auto record = std::make_shared<T>();
    record->GuildId = guildId;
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

void GuildService::CreateGuild(const std::string& playerId, const std::string& name, const std::string& desc,
                               std::int32_t avatarId, std::int32_t country, std::int32_t minLevel, bool isOpen,
                               Answer<POCO::Guild::GuildModel> callback, Errors customErrorCallback,
                               bool autoHandleLoading) {
    auto record = std::make_shared<TO::CreateGuild::CreateGuildTO>();
    record->PlayerId = playerId;
    record->AvatarId = avatarId;
    record->Country = country;
    record->MinLevel = minLevel;
    record->IsOpen = isOpen;
    record->Name = name;
    record->Description = desc;
    ServiceCall::Send<POCO::Guild::GuildModel>(Family, "create_guild", std::move(record), autoHandleLoading,
                                               std::move(callback), std::move(customErrorCallback));
}

void GuildService::UpdateBasicInfo(const std::string& guildId, const std::string& playerId, const std::string& name,
                                   const std::string& desc, std::int32_t avatarId, std::int32_t country,
                                   std::int32_t minLevel, bool isOpen, Answer<POCO::Guild::GuildModel> callback,
                                   Errors customErrorCallback, bool autoHandleLoading) {
    auto record = NamedGuildAndPlayer<TO::Guild::Update::UpdateGuildBasicInfoTO>(guildId, playerId);
    record->AvatarId = avatarId;
    record->MinLevel = minLevel;
    record->Country = country;
    record->IsOpen = isOpen;
    record->Name = name;
    record->Description = desc;
    ServiceCall::Send<POCO::Guild::GuildModel>(Family, "update_guild_basic_info", std::move(record),
                                               autoHandleLoading, std::move(callback), std::move(customErrorCallback));
}

void GuildService::AddGuildMessage(const std::string& guildId, const std::string& playerId, const std::string& content,
                                   Answer<POCO::Guild::ChatMessageModel> callback, Errors customErrorCallback,
                                   bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::Message::AddGuildMessageTO>(guildId, playerId);
    record->Content = content;
    ServiceCall::Send<POCO::Guild::ChatMessageModel>(Family, "add_guild_message", std::move(record),
                                                     autoHandleLoading, std::move(callback),
                                                     std::move(customErrorCallback));
}

void GuildService::UpdateMessageOfTheDay(const std::string& guildId, const std::string& playerId,
                                         const std::string& content, Answer<POCO::Guild::ChatMessageModel> callback,
                                         Errors customErrorCallback, bool autoHandleLoading) {
    auto record = NamedGuildAndPlayer<TO::Guild::Message::UpdateMessageOfTheDayTO>(guildId, playerId);
    record->MessageOfTheDay = content;
    ServiceCall::Send<POCO::Guild::ChatMessageModel>(Family, "update_message_of_the_day", std::move(record),
                                                     autoHandleLoading, std::move(callback),
                                                     std::move(customErrorCallback));
}

void GuildService::RetrieveGuildMessages(const std::string& playerId, const std::string& guildId,
                                         std::int64_t messageTime, Answer<POCO::Guild::ChatMessageModelList> callback,
                                         Errors customErrorCallback, bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::Message::RetrieveGuildMessageTO>(guildId, playerId);
    record->MessagesTime = messageTime;
    ServiceCall::Send<POCO::Guild::ChatMessageModelList>(Family, "retrieve_messages", std::move(record),
                                                         autoHandleLoading, std::move(callback),
                                                         std::move(customErrorCallback));
}

void GuildService::RetrieveMessageOfTheDay(const std::string& playerId, const std::string& guildId,
                                           Answer<POCO::Guild::MessageOfTheDayModel> callback,
                                           Errors customErrorCallback, bool autoHandleLoading) {
    ServiceCall::Send<POCO::Guild::MessageOfTheDayModel>(
        Family, "retrieve_message_of_the_day", GuildAndPlayer<TO::RetrieveMessageOfTheDayTO>(guildId, playerId),
        autoHandleLoading, std::move(callback), std::move(customErrorCallback));
}

void GuildService::AddFragmentRequest(const std::string& playerId, const std::string& guildId, std::int32_t fragmentId,
                                      Answer<POCO::Guild::FragmentRequestModel> callback, Errors customErrorCallback,
                                      bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::AddFragmentRequestTO>(guildId, playerId);
    record->FragmentId = fragmentId;
    ServiceCall::Send<POCO::Guild::FragmentRequestModel>(Family, "add_fragment_request", std::move(record),
                                                         autoHandleLoading, std::move(callback),
                                                         std::move(customErrorCallback));
}

void GuildService::DonateToFragmentRequest(const std::string& playerId, const std::string& requesterId,
                                           const std::string& guildId, std::int32_t fragmentId, std::int32_t quantity,
                                           Answer<POCO::Guild::FragmentRequestModel> callback,
                                           Errors customErrorCallback, bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::DonatoToFragmentRequestTO>(guildId, playerId);
    record->FragmentId = fragmentId;
    record->Quantity = quantity;
    record->RequesterId = requesterId;
    record->ServerClientTimeDiff = ServiceCall::ServerClientTimeDiff();
    ServiceCall::Send<POCO::Guild::FragmentRequestModel>(Family, "donate_to_fragment_request", std::move(record),
                                                         autoHandleLoading, std::move(callback),
                                                         std::move(customErrorCallback));
}

void GuildService::RetrieveFragmentRequest(const std::string& playerId, const std::string& guildId,
                                           std::int64_t requestTime,
                                           Answer<POCO::Guild::FragmentRequestModelList> callback,
                                           Errors customErrorCallback, bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::RetrieveRequestTO>(guildId, playerId);
    record->RequestTime = requestTime;
    ServiceCall::Send<POCO::Guild::FragmentRequestModelList>(Family, "retrieve_requests", std::move(record),
                                                             autoHandleLoading, std::move(callback),
                                                             std::move(customErrorCallback));
}

void GuildService::KickPlayer(const std::string& playerId, const std::string& playerToKickId,
                              const std::string& guildId, RequestCallback<> callback, Errors customErrorCallback,
                              bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::Player::RemoveGuildPlayerTO>(guildId, playerId);
    record->PlayerToRemove = playerToKickId;
    ServiceCall::Send(Family, "remove_guild_player", std::move(record), autoHandleLoading, std::move(callback),
                      std::move(customErrorCallback));
}

void GuildService::ChangeOwner(const std::string& playerId, const std::string& ownerToBe, const std::string& guildId,
                               RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading) {
    auto record = std::make_shared<TO::Guild::Update::UpdateGuildOwnerTO>();
    record->Id = guildId;
    record->OwnerId = playerId;
    record->NewOwnerId = ownerToBe;
    ServiceCall::Send(Family, "change_guild_owner", std::move(record), autoHandleLoading, std::move(callback),
                      std::move(customErrorCallback));
}

void GuildService::PromotePlayer(const std::string& playerId, const std::string& playerToPromote,
                                 const std::string& guildId, RequestCallback<> callback, Errors customErrorCallback,
                                 bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::Player::PromoteToGuildAdmTO>(guildId, playerId);
    record->AdmToBeId = playerToPromote;
    ServiceCall::Send(Family, "promote_guild_adm", std::move(record), autoHandleLoading, std::move(callback),
                      std::move(customErrorCallback));
}

void GuildService::DemotePlayer(const std::string& playerId, const std::string& playerToDemote,
                                const std::string& guildId, RequestCallback<> callback, Errors customErrorCallback,
                                bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::Player::DemoteFromAdmTO>(guildId, playerId);
    record->AdmToDemoteId = playerToDemote;
    ServiceCall::Send(Family, "demote_guild_adm", std::move(record), autoHandleLoading, std::move(callback),
                      std::move(customErrorCallback));
}

void GuildService::SearchRecommended(const std::string& playerId, std::int32_t country, std::int32_t minLevel,
                                     bool isOpen, Answer<POCO::Guild::GuildModelList> callback,
                                     Errors customErrorCallback, bool autoHandleLoading) {
    auto record = std::make_shared<TO::Guild::SearchRecommendedTO>();
    record->Country = country;
    record->MinLevel = minLevel;
    record->IsOpen = isOpen;
    record->PlayerId = playerId;
    ServiceCall::Send<POCO::Guild::GuildModelList>(Family, "search_recommended_guild", std::move(record),
                                                   autoHandleLoading, std::move(callback),
                                                   std::move(customErrorCallback));
}

void GuildService::AcceptPlayerRequest(const std::string& playerId, const std::string& requesterId,
                                       const std::string& guildId, RequestCallback<> callback,
                                       Errors customErrorCallback, bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::InviteAndRequest::AcceptPlayerRequestTO>(guildId, requesterId);
    record->AdmId = playerId;
    ServiceCall::Send(Family, "accept_player_request", std::move(record), autoHandleLoading, std::move(callback),
                      std::move(customErrorCallback));
}

void GuildService::DenyPlayerRequest(const std::string& playerId, const std::string& requesterId,
                                     const std::string& guildId, RequestCallback<> callback,
                                     Errors customErrorCallback, bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::InviteAndRequest::DenyPlayerRequestTO>(guildId, requesterId);
    record->AdmId = playerId;
    ServiceCall::Send(Family, "deny_player_request", std::move(record), autoHandleLoading, std::move(callback),
                      std::move(customErrorCallback));
}

void GuildService::RetrievePlayerRequests(const std::string& playerId, const std::string& guildId,
                                          Answer<POCO::Guild::PlayerRequestToGuildModelList> callback,
                                          Errors customErrorCallback, bool autoHandleLoading) {
    ServiceCall::Send<POCO::Guild::PlayerRequestToGuildModelList>(
        Family, "retrieve_player_request",
        NamedGuildAndPlayer<TO::Guild::InviteAndRequest::RetrievePlayerRequestTO>(guildId, playerId),
        autoHandleLoading, std::move(callback), std::move(customErrorCallback));
}

void GuildService::CreateGuildInvite(const std::string& guildId, const std::string& playerId,
                                     const std::string& inviteeId, RequestCallback<> callback,
                                     Errors customErrorCallback, bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::InviteAndRequest::CreateGuildInviteTO>(guildId, playerId);
    record->InviteeId = inviteeId;
    ServiceCall::Send(Family, "create_guild_invite", std::move(record), autoHandleLoading, std::move(callback),
                      std::move(customErrorCallback));
}

void GuildService::RemoveGuildInvite(const std::string& guildId, const std::string& playerId,
                                     RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading) {
    ServiceCall::Send(Family, "remove_guild_invite",
                      NamedGuildAndPlayer<TO::Guild::InviteAndRequest::RemoveGuildInviteTO>(guildId, playerId),
                      autoHandleLoading, std::move(callback), std::move(customErrorCallback));
}

void GuildService::RetrieveGuildInvites(const std::string& playerId, const std::string& guildId,
                                        Answer<POCO::Guild::GuildInviteToPlayerModelList> callback,
                                        Errors customErrorCallback, bool autoHandleLoading) {
    ServiceCall::Send<POCO::Guild::GuildInviteToPlayerModelList>(
        Family, "retrieve_guild_invite",
        NamedGuildAndPlayer<TO::Guild::InviteAndRequest::RetrieveGuildInviteTO>(guildId, playerId), autoHandleLoading,
        std::move(callback), std::move(customErrorCallback));
}

void GuildService::StartPlayGuildRaid(const std::string& guildId, const std::string& playerId, std::int32_t bossId,
                                      std::int32_t equippedPotionId, std::int32_t levelId,
                                      const std::vector<std::int32_t>& powerUps, std::int32_t luckCharmAmmount,
                                      RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading) {
    auto record = NamedGuildAndPlayer<TO::Guild::Raid::StartPlayGuildRaidTO>(guildId, playerId);
    record->BossId = bossId;
    record->LevelId = levelId;
    record->EquipedPotionId = equippedPotionId;
    record->PowerUps = powerUps;
    record->LuckCharmSpent = luckCharmAmmount;
    record->ServerClientTimeDiff = ServiceCall::ServerClientTimeDiff();
    ServiceCall::Send(Family, "start_play_guild_raid", std::move(record), autoHandleLoading, std::move(callback),
                      std::move(customErrorCallback));
}

void GuildService::FinishPlayGuildRaid(const std::string& guildId, const std::string& playerId, std::int32_t bossId,
                                       std::int32_t /*equippedPotionId*/, std::int32_t levelId,
                                       std::int32_t droppedBossterQuantity, std::int32_t heroesKilled,
                                       std::int32_t potionsToDecrement,
                                       const std::vector<std::int32_t>& levelConditionsCompleted,
                                       Answer<POCO::RewardInfo> callback, Errors customErrorCallback,
                                       bool autoHandleLoading) {
    auto record = NamedGuildAndPlayer<TO::Guild::Raid::FinishPlayGuildRaidTO>(guildId, playerId);
    record->BossId = bossId;
    record->LevelId = levelId;
    record->DroppedBoostersQuantity = droppedBossterQuantity;
    record->PotionsToDecrement = potionsToDecrement;
    record->HeroesKilled = heroesKilled;
    record->LevelConditionsCompleted = levelConditionsCompleted;
    record->ServerClientTimeDiff = ServiceCall::ServerClientTimeDiff();
    ServiceCall::Send<POCO::RewardInfo>(Family, "finish_play_guild_raid", std::move(record), autoHandleLoading,
                                        std::move(callback), std::move(customErrorCallback));
}

void GuildService::RetrieveGuildRaid(const std::string& guildId, const std::string& playerId,
                                     Answer<POCO::Guild::GuildRaidAndRankingModel> callback,
                                     Errors customErrorCallback, bool autohandleLoading) {
    ServiceCall::Send<POCO::Guild::GuildRaidAndRankingModel>(
        Family, "retrieve_guild_raid", NamedGuildAndPlayer<TO::Guild::Raid::RetrieveGuildRaidTO>(guildId, playerId),
        autohandleLoading, std::move(callback), std::move(customErrorCallback));
}

void GuildService::RetrieveGuildRaidRanking(std::int32_t from, std::int32_t to, bool current,
                                            Answer<POCO::Guild::GuildModelList> callback, Errors customErrorCallback,
                                            bool autohandleLoading) {
    auto record = std::make_shared<TO::Guild::Raid::RetrieveGuildRaidGlobalRankingTO>();
    record->From = from;
    record->To = to;
    record->Current = current;
    ServiceCall::Send<POCO::Guild::GuildModelList>(Family, "retrieve_guild_global_ranking", std::move(record),
                                                   autohandleLoading, std::move(callback),
                                                   std::move(customErrorCallback));
}

void GuildService::CollectGuildRaidLoot(const std::string& guildId, const std::string& playerId, std::int32_t bossId,
                                        Answer<POCO::RewardInfo> callback, Errors customErrorCallback,
                                        bool autohandleLoading) {
    auto record = NamedGuildAndPlayer<TO::Guild::Raid::CollectGuildRaidLootTO>(guildId, playerId);
    record->BossId = bossId;
    record->ServerClientTimeDiff = ServiceCall::ServerClientTimeDiff();
    ServiceCall::Send<POCO::RewardInfo>(Family, "collect_guild_raid_loot", std::move(record), autohandleLoading,
                                        std::move(callback), std::move(customErrorCallback));
}

}  // namespace Assets::Script::Service
