/*
 * Turns plain arguments into guild request records and starts one service call per method. Each
 * method fills a record, directly or through a small helper, then passes it with the matching
 * GuildActions row, the loading flag and both callbacks to the local Run, which forwards them to
 * ServiceCall. The methods touch no state of their own object and keep nothing between calls;
 * results reach the caller through the callbacks. Arguments are put in the records without range
 * or emptiness checks. The records differ in whether the guild is called Id or GuildId, and the
 * methods differ in whether the player or the guild comes first, so both need care when editing.
 */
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
#include "net/service/GuildActions.h"
#include "net/service/ServiceCall.h"

namespace Assets::Script::Service {

using Corvane::Network::Service::ServiceCall;

namespace {

// Every guild action: its row, the request, the overlay the caller chose and the two callbacks.
template <class TRequest, class TAnswer>
void Run(const ServiceAction<TRequest, TAnswer>& action, std::type_identity_t<std::shared_ptr<TRequest>> request,
         bool autoHandleLoading, std::type_identity_t<ServiceCall::AnswerCallback<TAnswer>> callback,
         RequestCallback<BusinessErrors> errorCallback) {
    // Both template arguments are deduced from the action alone. The type_identity_t wrappers keep
    // the request and the callback out of deduction, so they only have to convert to what the row
    // demands; without them, a callback of another type would make deduction fail. The literal
    // false is the same for every guild action, while autoHandleLoading varies by caller and moves
    // to the last position here.
    ServiceCall::Run(action, false, std::move(request), std::move(callback), std::move(errorCallback),
                     autoHandleLoading);
}

// The many guild records that name only the guild (as Id) and the acting player.
template <class T>
std::shared_ptr<T> GuildAndPlayer(const std::string& guildId, const std::string& playerId) {
    // Value-initialized, so a field that neither this helper nor the calling method assigns keeps
    // the record's default.
    auto record = std::make_shared<T>();
    // Both parameters are strings, so a swapped call would compile and send the player id as the
    // guild. Callers must pass the guild first, even when their own signature starts with the
    // player: JoinGuild("p1", "g1") calls this with ("g1", "p1").
    record->Id = guildId;
    record->PlayerId = playerId;
    return record;
}

// The records that name the guild as GuildId.
template <class T>
std::shared_ptr<T> NamedGuildAndPlayer(const std::string& guildId, const std::string& playerId) {
    auto record = std::make_shared<T>();
    // This assignment is the whole difference from GuildAndPlayer. Which helper fits is decided by
    // the record's field name, and picking the wrong one for a record without that field fails to
    // compile.
    record->GuildId = guildId;
    record->PlayerId = playerId;
    return record;
}

// Shared by the two methods that use RetrieveGuildByIdTO. It exists apart from NamedGuildAndPlayer
// so that the ClearNews flag must be given explicitly each time.
std::shared_ptr<TO::Guild::Retrieve::RetrieveGuildByIdTO> Retrieve(const std::string& guildId,
                                                                   const std::string& playerId, bool clearNews) {
    auto record = std::make_shared<TO::Guild::Retrieve::RetrieveGuildByIdTO>();
    record->GuildId = guildId;
    record->PlayerId = playerId;
    record->ClearNews = clearNews;
    return record;
}

}  // namespace

// Passes the caller's clearNews on unchanged, so the caller decides whether the flag is set.
// RetrieveBasicInfo, by contrast, fixes it.
void GuildService::RetrieveGuildById(const std::string& guildId, const std::string& playerId, bool clearNews,
                                     Answer<POCO::Guild::GuildModel> callback, Errors customErrorCallback,
                                     bool autoHandleLoading) {
    Run(GuildActions::RetrieveGuildById, Retrieve(guildId, playerId, clearNews), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

void GuildService::RetrieveBasicInfo(const std::string& guildId, const std::string& playerId,
                                     Answer<POCO::Guild::GuildModel> callback, Errors customErrorCallback,
                                     bool autoHandleLoading) {
    // ClearNews is fixed to false, and this method has no parameter for it. A caller who wants the
    // flag set has to go through RetrieveGuildById.
    Run(GuildActions::RetrieveBasicInfo, Retrieve(guildId, playerId, false), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

void GuildService::JoinGuild(const std::string& playerId, const std::string& guildId, RequestCallback<> callback,
                             Errors customErrorCallback, bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::Player::AddGuildPlayerTO>(guildId, playerId);
    // The joining player is both the one acting and the one being added, so the same id is sent
    // twice. JoinGuild("p1", "g1") gives Id "g1", PlayerId "p1" and NewPlayerId "p1".
    record->NewPlayerId = playerId;
    Run(GuildActions::JoinGuild, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

// Takes the player first but hands the guild first to the helper. The two ids are the whole
// request, and success brings no record back.
void GuildService::LeaveGuild(const std::string& playerId, const std::string& guildId, RequestCallback<> callback,
                              Errors customErrorCallback, bool autoHandleLoading) {
    Run(GuildActions::LeaveGuild, GuildAndPlayer<TO::Guild::Player::LeaveGuildTO>(guildId, playerId), autoHandleLoading,
        std::move(callback), std::move(customErrorCallback));
}

void GuildService::SearchByName(const std::string& name, Answer<POCO::Guild::GuildModelList> callback,
                                Errors customErrorCallback, bool autoHandleLoading) {
    // This row's request is a string, so ServiceCall::Text wraps the name in place of a record. An
    // empty name isn't filtered out here and starts a call like any other.
    Run(GuildActions::SearchByName, ServiceCall::Text(name), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

// Asks to enter a guild, as opposed to JoinGuild, which adds the player directly. Here the player
// id is sent once, with no NewPlayerId field.
void GuildService::CreateGuildRequest(const std::string& playerId, const std::string& guildId,
                                      RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading) {
    Run(GuildActions::CreateGuildRequest, GuildAndPlayer<TO::Guild::InviteAndRequest::CreatePlayerRequestTO>(guildId,
        playerId), autoHandleLoading, std::move(callback), std::move(customErrorCallback));
}

// Takes the guild first, unlike CreateGuildRequest and LeaveGuild. Reordering the parameters to
// match those would silently swap the ids at every existing call, since both are strings.
void GuildService::AcceptGuildInvite(const std::string& guildId, const std::string& playerId,
                                     RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading) {
    Run(GuildActions::AcceptGuildInvite, GuildAndPlayer<TO::Guild::InviteAndRequest::AcceptGuildInviteTO>(guildId,
        playerId), autoHandleLoading, std::move(callback), std::move(customErrorCallback));
}

// Fills the same two fields as AcceptGuildInvite, but in its own record type, so the row and the
// template argument must be changed together.
void GuildService::DenyGuildInvite(const std::string& guildId, const std::string& playerId, RequestCallback<> callback,
                                   Errors customErrorCallback, bool autoHandleLoading) {
    Run(GuildActions::DenyGuildInvite, GuildAndPlayer<TO::Guild::InviteAndRequest::DenyGuildInviteTO>(guildId,
        playerId), autoHandleLoading, std::move(callback), std::move(customErrorCallback));
}

// avatarId, country and minLevel are neighbouring integers that the compiler can't tell apart.
// With 3, 55 and 10 in that order, the record gets AvatarId 3, Country 55 and MinLevel 10. The
// same holds for name and desc, where "Owls" and "Night birds" become Name and Description.
void GuildService::CreateGuild(const std::string& playerId, const std::string& name, const std::string& desc,
                               std::int32_t avatarId, std::int32_t country, std::int32_t minLevel, bool isOpen,
                               Answer<POCO::Guild::GuildModel> callback, Errors customErrorCallback,
                               bool autoHandleLoading) {
    // Built by hand because there is no guild id to send yet; both two-id helpers would require
    // one. The guild comes back in the GuildModel answer.
    auto record = std::make_shared<TO::CreateGuild::CreateGuildTO>();
    record->PlayerId = playerId;
    record->AvatarId = avatarId;
    record->Country = country;
    record->MinLevel = minLevel;
    record->IsOpen = isOpen;
    record->Name = name;
    record->Description = desc;
    Run(GuildActions::CreateGuild, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

// Sends all the editable fields each time, with no way to leave one out. A caller changing only
// the description must still pass the current name, avatar, country, level and open flag, or the
// values it passes instead go out in the request.
void GuildService::UpdateBasicInfo(const std::string& guildId, const std::string& playerId, const std::string& name,
                                   const std::string& desc, std::int32_t avatarId, std::int32_t country,
                                   std::int32_t minLevel, bool isOpen, Answer<POCO::Guild::GuildModel> callback,
                                   Errors customErrorCallback, bool autoHandleLoading) {
    // The edited guild is named in GuildId here, while CreateGuild sends no guild id. The
    // remaining six fields are the same as in a creation request.
    auto record = NamedGuildAndPlayer<TO::Guild::Update::UpdateGuildBasicInfoTO>(guildId, playerId);
    record->AvatarId = avatarId;
    record->MinLevel = minLevel;
    record->Country = country;
    record->IsOpen = isOpen;
    record->Name = name;
    record->Description = desc;
    Run(GuildActions::UpdateBasicInfo, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

// The reply holds a single ChatMessageModel rather than the guild's message list, which
// RetrieveGuildMessages fetches separately.
void GuildService::AddGuildMessage(const std::string& guildId, const std::string& playerId, const std::string& content,
                                   Answer<POCO::Guild::ChatMessageModel> callback, Errors customErrorCallback,
                                   bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::Message::AddGuildMessageTO>(guildId, playerId);
    record->Content = content;
    Run(GuildActions::AddGuildMessage, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

void GuildService::UpdateMessageOfTheDay(const std::string& guildId, const std::string& playerId,
                                         const std::string& content, Answer<POCO::Guild::ChatMessageModel> callback,
                                         Errors customErrorCallback, bool autoHandleLoading) {
    auto record = NamedGuildAndPlayer<TO::Guild::Message::UpdateMessageOfTheDayTO>(guildId, playerId);
    // The text goes into MessageOfTheDay, not Content as for a chat message, and the guild is in
    // GuildId instead of Id. The two requests aren't interchangeable even though their answers
    // have the same type.
    record->MessageOfTheDay = content;
    Run(GuildActions::UpdateMessageOfTheDay, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

void GuildService::RetrieveGuildMessages(const std::string& playerId, const std::string& guildId,
                                         std::int64_t messageTime, Answer<POCO::Guild::ChatMessageModelList> callback,
                                         Errors customErrorCallback, bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::Message::RetrieveGuildMessageTO>(guildId, playerId);
    // The time is forwarded as a 64-bit number without conversion or clock correction, so the
    // caller must already have it in the form the server expects.
    record->MessagesTime = messageTime;
    Run(GuildActions::RetrieveGuildMessages, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

// Reads with the guild in Id, whereas UpdateMessageOfTheDay writes with it in GuildId; hence the
// different helper for the same subject.
void GuildService::RetrieveMessageOfTheDay(const std::string& playerId, const std::string& guildId,
                                           Answer<POCO::Guild::MessageOfTheDayModel> callback,
                                           Errors customErrorCallback, bool autoHandleLoading) {
    Run(GuildActions::RetrieveMessageOfTheDay, GuildAndPlayer<TO::RetrieveMessageOfTheDayTO>(guildId, playerId),
        autoHandleLoading, std::move(callback), std::move(customErrorCallback));
}

// Names a fragment but no amount: the record is given a FragmentId and no quantity. Amounts appear
// only when someone donates.
void GuildService::AddFragmentRequest(const std::string& playerId, const std::string& guildId, std::int32_t fragmentId,
                                      Answer<POCO::Guild::FragmentRequestModel> callback, Errors customErrorCallback,
                                      bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::AddFragmentRequestTO>(guildId, playerId);
    record->FragmentId = fragmentId;
    Run(GuildActions::AddFragmentRequest, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

// Two players take part: playerId gives and requesterId receives. DonateToFragmentRequest("p1",
// "p2", "g1", 7, 3) sends Id "g1", PlayerId "p1", RequesterId "p2", FragmentId 7 and Quantity 3.
// Swapping the first two arguments would compile and reverse the donation.
void GuildService::DonateToFragmentRequest(const std::string& playerId, const std::string& requesterId,
                                           const std::string& guildId, std::int32_t fragmentId, std::int32_t quantity,
                                           Answer<POCO::Guild::FragmentRequestModel> callback,
                                           Errors customErrorCallback, bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::DonatoToFragmentRequestTO>(guildId, playerId);
    record->FragmentId = fragmentId;
    record->Quantity = quantity;
    record->RequesterId = requesterId;
    // Read while the record is being filled, so the request carries the difference known at the
    // time of this call. The raid start, raid finish and loot requests do the same; the other
    // guild requests don't carry it.
    record->ServerClientTimeDiff = ServiceCall::GetServerClientTimeDiff();
    Run(GuildActions::DonateToFragmentRequest, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

void GuildService::RetrieveFragmentRequest(const std::string& playerId, const std::string& guildId,
                                           std::int64_t requestTime,
                                           Answer<POCO::Guild::FragmentRequestModelList> callback,
                                           Errors customErrorCallback, bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::RetrieveRequestTO>(guildId, playerId);
    // Like messageTime in RetrieveGuildMessages, this value is passed through as given, with no
    // adjustment by the server and client time difference.
    record->RequestTime = requestTime;
    Run(GuildActions::RetrieveFragmentRequest, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

// The acting player comes first and the target second. KickPlayer("adm", "bob", "g1") sends Id
// "g1", PlayerId "adm" and PlayerToRemove "bob". Whether the acting player may do this isn't
// checked here; a refusal would have to come back through the error callback.
void GuildService::KickPlayer(const std::string& playerId, const std::string& playerToKickId,
                              const std::string& guildId, RequestCallback<> callback, Errors customErrorCallback,
                              bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::Player::RemoveGuildPlayerTO>(guildId, playerId);
    record->PlayerToRemove = playerToKickId;
    Run(GuildActions::KickPlayer, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

void GuildService::ChangeOwner(const std::string& playerId, const std::string& ownerToBe, const std::string& guildId,
                               RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading) {
    auto record = std::make_shared<TO::Guild::Update::UpdateGuildOwnerTO>();
    record->Id = guildId;
    // The acting player is written to OwnerId instead of PlayerId, which is why neither helper is
    // used. The record therefore states both sides of the handover: the present owner and the one
    // to follow.
    record->OwnerId = playerId;
    record->NewOwnerId = ownerToBe;
    Run(GuildActions::ChangeOwner, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

// PlayerId stays the one giving the promotion, and the member being raised goes into AdmToBeId.
// All three parameters are strings, so their order matters: actor, target, guild.
void GuildService::PromotePlayer(const std::string& playerId, const std::string& playerToPromote,
                                 const std::string& guildId, RequestCallback<> callback, Errors customErrorCallback,
                                 bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::Player::PromoteToGuildAdmTO>(guildId, playerId);
    record->AdmToBeId = playerToPromote;
    Run(GuildActions::PromotePlayer, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

// Mirrors PromotePlayer with the same parameter order, but the target field is AdmToDemoteId and
// the record type differs. Copying one method to make the other means changing row, record and
// field.
void GuildService::DemotePlayer(const std::string& playerId, const std::string& playerToDemote,
                                const std::string& guildId, RequestCallback<> callback, Errors customErrorCallback,
                                bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::Player::DemoteFromAdmTO>(guildId, playerId);
    record->AdmToDemoteId = playerToDemote;
    Run(GuildActions::DemotePlayer, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

// Searches by criteria, so the player is named but no guild is. Country and minLevel are adjacent
// integers: 55 and 10 must arrive in that order to become Country 55 and MinLevel 10.
void GuildService::SearchRecommended(const std::string& playerId, std::int32_t country, std::int32_t minLevel,
                                     bool isOpen, Answer<POCO::Guild::GuildModelList> callback,
                                     Errors customErrorCallback, bool autoHandleLoading) {
    auto record = std::make_shared<TO::Guild::SearchRecommendedTO>();
    record->Country = country;
    record->MinLevel = minLevel;
    record->IsOpen = isOpen;
    record->PlayerId = playerId;
    Run(GuildActions::SearchRecommended, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

void GuildService::AcceptPlayerRequest(const std::string& playerId, const std::string& requesterId,
                                       const std::string& guildId, RequestCallback<> callback,
                                       Errors customErrorCallback, bool autoHandleLoading) {
    // PlayerId here is the player who asked to join, not the one acting, so the helper receives
    // requesterId. AcceptPlayerRequest("adm", "bob", "g1") sends Id "g1", PlayerId "bob" and AdmId
    // "adm". Passing playerId to the helper, as the other methods do, would name the wrong person
    // as the applicant.
    auto record = GuildAndPlayer<TO::Guild::InviteAndRequest::AcceptPlayerRequestTO>(guildId, requesterId);
    record->AdmId = playerId;
    Run(GuildActions::AcceptPlayerRequest, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

void GuildService::DenyPlayerRequest(const std::string& playerId, const std::string& requesterId,
                                     const std::string& guildId, RequestCallback<> callback,
                                     Errors customErrorCallback, bool autoHandleLoading) {
    // Has the same reversed roles as accepting: the applicant is PlayerId and the one deciding is
    // AdmId. The two methods should keep the same mapping.
    auto record = GuildAndPlayer<TO::Guild::InviteAndRequest::DenyPlayerRequestTO>(guildId, requesterId);
    record->AdmId = playerId;
    Run(GuildActions::DenyPlayerRequest, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

// Lists the requests with the guild in GuildId, though accepting and denying them put it in Id.
// Here PlayerId is again the acting player.
void GuildService::RetrievePlayerRequests(const std::string& playerId, const std::string& guildId,
                                          Answer<POCO::Guild::PlayerRequestToGuildModelList> callback,
                                          Errors customErrorCallback, bool autoHandleLoading) {
    Run(GuildActions::RetrievePlayerRequests,
        NamedGuildAndPlayer<TO::Guild::InviteAndRequest::RetrievePlayerRequestTO>(guildId, playerId), autoHandleLoading,
        std::move(callback), std::move(customErrorCallback));
}

// The inviting player and the invited one are separate fields. CreateGuildInvite("g1", "adm",
// "bob") sends Id "g1", PlayerId "adm" and InviteeId "bob".
void GuildService::CreateGuildInvite(const std::string& guildId, const std::string& playerId,
                                     const std::string& inviteeId, RequestCallback<> callback,
                                     Errors customErrorCallback, bool autoHandleLoading) {
    auto record = GuildAndPlayer<TO::Guild::InviteAndRequest::CreateGuildInviteTO>(guildId, playerId);
    record->InviteeId = inviteeId;
    Run(GuildActions::CreateGuildInvite, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

// There is no inviteeId parameter as in CreateGuildInvite, so playerId is the only player named in
// the request. The guild also moves from Id to GuildId.
void GuildService::RemoveGuildInvite(const std::string& guildId, const std::string& playerId,
                                     RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading) {
    Run(GuildActions::RemoveGuildInvite, NamedGuildAndPlayer<TO::Guild::InviteAndRequest::RemoveGuildInviteTO>(guildId,
        playerId), autoHandleLoading, std::move(callback), std::move(customErrorCallback));
}

// Takes the player first, while the other two guild invite methods above take the guild first. The
// helper call restores the guild-first order.
void GuildService::RetrieveGuildInvites(const std::string& playerId, const std::string& guildId,
                                        Answer<POCO::Guild::GuildInviteToPlayerModelList> callback,
                                        Errors customErrorCallback, bool autoHandleLoading) {
    Run(GuildActions::RetrieveGuildInvites,
        NamedGuildAndPlayer<TO::Guild::InviteAndRequest::RetrieveGuildInviteTO>(guildId, playerId), autoHandleLoading,
        std::move(callback), std::move(customErrorCallback));
}

// The potion id stands between the boss and level ids in the parameters, but the record is filled
// in another order. For 2, 9 and 4 the result is BossId 2, EquipedPotionId 9 and LevelId 4.
// Assigning by field name keeps this right, so match names rather than positions when editing.
void GuildService::StartPlayGuildRaid(const std::string& guildId, const std::string& playerId, std::int32_t bossId,
                                      std::int32_t equippedPotionId, std::int32_t levelId,
                                      const std::vector<std::int32_t>& powerUps, std::int32_t luckCharmAmmount,
                                      RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading) {
    auto record = NamedGuildAndPlayer<TO::Guild::Raid::StartPlayGuildRaidTO>(guildId, playerId);
    record->BossId = bossId;
    record->LevelId = levelId;
    record->EquipedPotionId = equippedPotionId;
    // The whole list is sent as given, so an empty vector means an empty PowerUps list. Duplicates
    // aren't removed here.
    record->PowerUps = powerUps;
    record->LuckCharmSpent = luckCharmAmmount;
    // The difference is taken anew for each raid request, not remembered from the start for use at
    // the finish, so the two may carry different values.
    record->ServerClientTimeDiff = ServiceCall::GetServerClientTimeDiff();
    Run(GuildActions::StartPlayGuildRaid, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

// Reports the outcome of a raid and receives the RewardInfo. Nothing here ties it to an earlier
// StartPlayGuildRaid, so the caller must pass the same guild, player, boss and level again.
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
    // These three counts are neighbouring integers in the signature, and the record is filled in a
    // different order. The arguments 1, 30 and 2 become DroppedBoostersQuantity 1, HeroesKilled 30
    // and PotionsToDecrement 2.
    record->DroppedBoostersQuantity = droppedBossterQuantity;
    record->PotionsToDecrement = potionsToDecrement;
    record->HeroesKilled = heroesKilled;
    record->LevelConditionsCompleted = levelConditionsCompleted;
    record->ServerClientTimeDiff = ServiceCall::GetServerClientTimeDiff();
    Run(GuildActions::FinishPlayGuildRaid, std::move(record), autoHandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

// Needs only the guild and the player; no boss id is sent, in contrast to the start, finish and
// loot requests.
void GuildService::RetrieveGuildRaid(const std::string& guildId, const std::string& playerId,
                                     Answer<POCO::Guild::GuildRaidAndRankingModel> callback,
                                     Errors customErrorCallback, bool autohandleLoading) {
    Run(GuildActions::RetrieveGuildRaid, NamedGuildAndPlayer<TO::Guild::Raid::RetrieveGuildRaidTO>(guildId, playerId),
        autohandleLoading, std::move(callback), std::move(customErrorCallback));
}

// Concerns no particular guild or player, so the record is made directly and holds only the range
// and the flag.
void GuildService::RetrieveGuildRaidRanking(std::int32_t from, std::int32_t to, bool current,
                                            Answer<POCO::Guild::GuildModelList> callback, Errors customErrorCallback,
                                            bool autohandleLoading) {
    auto record = std::make_shared<TO::Guild::Raid::RetrieveGuildRaidGlobalRankingTO>();
    // The bounds are forwarded untouched: 1 and 50 become From 1 and To 50. They aren't swapped or
    // clamped when from is larger than to, so the caller must supply a sensible range.
    record->From = from;
    record->To = to;
    record->Current = current;
    Run(GuildActions::RetrieveGuildRaidRanking, std::move(record), autohandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

// Loot is asked for per boss, so a caller with loot from several bosses makes one call for each.
// The RewardInfo answer has the same type as that of FinishPlayGuildRaid, and one handler can
// serve both.
void GuildService::CollectGuildRaidLoot(const std::string& guildId, const std::string& playerId, std::int32_t bossId,
                                        Answer<POCO::RewardInfo> callback, Errors customErrorCallback,
                                        bool autohandleLoading) {
    auto record = NamedGuildAndPlayer<TO::Guild::Raid::CollectGuildRaidLootTO>(guildId, playerId);
    record->BossId = bossId;
    // Must be set before the Run call below, because the record is moved away there and the local
    // pointer is empty afterwards. The same order applies wherever a method fills a record of its
    // own.
    record->ServerClientTimeDiff = ServiceCall::GetServerClientTimeDiff();
    Run(GuildActions::CollectGuildRaidLoot, std::move(record), autohandleLoading, std::move(callback),
        std::move(customErrorCallback));
}

}  // namespace Assets::Script::Service
