/*
 * Declares the guild requests a client can make, from finding and joining a guild to chat,
 * fragment donations, invitations and raids. Each method takes plain ids and values and answers
 * through callbacks, so nothing is returned directly and a caller continues in its callback. The
 * order of the ids differs between methods; since they are all strings, a swapped pair still
 * compiles, so check each call against its declaration. The class holds no data members of its
 * own. It lives in Assets::Script, while the news and player services live in Assets::Scripts, so
 * their using-declarations do not find it.
 */
#pragma once

#include <memory>
#include <string>

#include "core/registry/SingletonComponent.h"
#include <cstdint>
#include <vector>

#include "net/records/guild/ChatMessageModel.h"
#include "net/records/guild/ChatMessageModelList.h"
#include "net/records/guild/FragmentRequestModel.h"
#include "net/records/guild/FragmentRequestModelList.h"
#include "net/records/guild/GuildInviteToPlayerModelList.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/GuildModelList.h"
#include "net/records/guild/GuildRaidAndRankingModel.h"
#include "net/records/guild/MessageOfTheDayModel.h"
#include "net/records/guild/PlayerRequestToGuildModelList.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/service/BusinessErrors.h"
#include "net/service/RequestCallback.h"

namespace Assets::Script::Service {

using Corvane::Network::Service::BusinessErrors;
using Corvane::Network::Service::RequestCallback;

// The facade of the server's guild actions, each made from its row of GuildActions. There is no
// offline answer: every action goes to the server. Each method ends with the answer callback, the
// business-error callback and whether the loading overlay shows, all passed on unchanged.
class GuildService : public Corvane::Utils::SingletonComponent<GuildService> {
public:
    // The callback for an action that answers with a record of type T. The shared pointer arrives
    // by const reference, so a callback that keeps the record copies the pointer. Actions without
    // an answer record take RequestCallback<> instead.
    template <class T>
    using Answer = RequestCallback<const std::shared_ptr<T>&>;
    using Errors = RequestCallback<BusinessErrors>;

    // Guild first and player second, the reverse of JoinGuild and LeaveGuild.
    void RetrieveGuildById(const std::string& guildId, const std::string& playerId, bool clearNews,
                           Answer<POCO::Guild::GuildModel> callback, Errors customErrorCallback, bool autoHandleLoading);
    // Answers with the same GuildModel type as RetrieveGuildById, so a receiver cannot tell from
    // the type which of the two requests filled it.
    void RetrieveBasicInfo(const std::string& guildId, const std::string& playerId,
                           Answer<POCO::Guild::GuildModel> callback, Errors customErrorCallback, bool autoHandleLoading);
    // The player joins an open guild; the player is both the one who adds and the one added.
    void JoinGuild(const std::string& playerId, const std::string& guildId, RequestCallback<> callback,
                   Errors customErrorCallback, bool autoHandleLoading);
    // The player named here is the one who leaves; removing somebody else is KickPlayer, which
    // takes the acting player as well.
    void LeaveGuild(const std::string& playerId, const std::string& guildId, RequestCallback<> callback,
                    Errors customErrorCallback, bool autoHandleLoading);
    // The name itself is the body.
    void SearchByName(const std::string& name, Answer<POCO::Guild::GuildModelList> callback,
                      Errors customErrorCallback, bool autoHandleLoading);
    // The way in when JoinGuild does not apply: the guild then settles the request with
    // AcceptPlayerRequest or DenyPlayerRequest, where this playerId is passed as requesterId.
    void CreateGuildRequest(const std::string& playerId, const std::string& guildId, RequestCallback<> callback,
                            Errors customErrorCallback, bool autoHandleLoading);
    // avatarId, country and minLevel are neighbouring integers of one type, so a wrong order
    // compiles and sends a guild with mixed-up values.
    void CreateGuild(const std::string& playerId, const std::string& name, const std::string& desc, std::int32_t avatarId,
                     std::int32_t country, std::int32_t minLevel, bool isOpen, Answer<POCO::Guild::GuildModel> callback,
                     Errors customErrorCallback, bool autoHandleLoading);
    // Takes every basic field at once and has no way to leave one out, so a caller that changes
    // just the description also passes the current name, avatar, country, level and open state.
    void UpdateBasicInfo(const std::string& guildId, const std::string& playerId, const std::string& name,
                         const std::string& desc, std::int32_t avatarId, std::int32_t country, std::int32_t minLevel,
                         bool isOpen, Answer<POCO::Guild::GuildModel> callback, Errors customErrorCallback,
                         bool autoHandleLoading);
    // Answers with one ChatMessageModel, not with the chat; the list comes from
    // RetrieveGuildMessages, which takes the player before the guild.
    void AddGuildMessage(const std::string& guildId, const std::string& playerId, const std::string& content,
                         Answer<POCO::Guild::ChatMessageModel> callback, Errors customErrorCallback,
                         bool autoHandleLoading);
    // Answered with the chat message that announces the new message of the day.
    void UpdateMessageOfTheDay(const std::string& guildId, const std::string& playerId, const std::string& content,
                               Answer<POCO::Guild::ChatMessageModel> callback, Errors customErrorCallback,
                               bool autoHandleLoading);
    // messageTime is a plain 64-bit integer, unlike the DateTime that NewsService::RetrieveById
    // takes, so a caller holding a DateTime converts it first.
    void RetrieveGuildMessages(const std::string& playerId, const std::string& guildId, std::int64_t messageTime,
                               Answer<POCO::Guild::ChatMessageModelList> callback, Errors customErrorCallback,
                               bool autoHandleLoading);
    // The answer type differs from that of UpdateMessageOfTheDay, which gives a ChatMessageModel,
    // so the two cannot share a callback.
    void RetrieveMessageOfTheDay(const std::string& playerId, const std::string& guildId,
                                 Answer<POCO::Guild::MessageOfTheDayModel> callback, Errors customErrorCallback,
                                 bool autoHandleLoading);
    // A request carries no quantity and no id chosen by the caller. DonateToFragmentRequest finds
    // it by requester, guild and fragment, so those three are what a donor's client has to keep.
    void AddFragmentRequest(const std::string& playerId, const std::string& guildId, std::int32_t fragmentId,
                            Answer<POCO::Guild::FragmentRequestModel> callback, Errors customErrorCallback,
                            bool autoHandleLoading);
    // playerId donates to the request of requesterId.
    void DonateToFragmentRequest(const std::string& playerId, const std::string& requesterId,
                                 const std::string& guildId, std::int32_t fragmentId, std::int32_t quantity,
                                 Answer<POCO::Guild::FragmentRequestModel> callback, Errors customErrorCallback,
                                 bool autoHandleLoading);
    // Answers with a list in spite of its singular name. requestTime is a 64-bit integer like
    // messageTime above.
    void RetrieveFragmentRequest(const std::string& playerId, const std::string& guildId, std::int64_t requestTime,
                                 Answer<POCO::Guild::FragmentRequestModelList> callback, Errors customErrorCallback,
                                 bool autoHandleLoading);
    // The acting player comes first, the player acted on second and the guild last, as in the next
    // three methods. KickPlayer("a", "b", "g") asks that a remove b from g; with the first two
    // swapped it would ask for the opposite.
    void KickPlayer(const std::string& playerId, const std::string& playerToKickId, const std::string& guildId,
                    RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading);
    // playerId hands the guild over to ownerToBe. The answer brings no guild record, so a caller
    // that shows the members retrieves them again.
    void ChangeOwner(const std::string& playerId, const std::string& ownerToBe, const std::string& guildId,
                     RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading);
    // Neither the arguments nor the answer name a rank, so the caller cannot choose the new one
    // here.
    void PromotePlayer(const std::string& playerId, const std::string& playerToPromote, const std::string& guildId,
                       RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading);
    void DemotePlayer(const std::string& playerId, const std::string& playerToDemote, const std::string& guildId,
                      RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading);
    // Searches by properties where SearchByName searches by text. Every criterion is passed on
    // each call, since none is optional.
    void SearchRecommended(const std::string& playerId, std::int32_t country, std::int32_t minLevel, bool isOpen,
                           Answer<POCO::Guild::GuildModelList> callback, Errors customErrorCallback,
                           bool autoHandleLoading);
    // The requester travels as the player, the acting administrator as the administrator.
    void AcceptPlayerRequest(const std::string& playerId, const std::string& requesterId, const std::string& guildId,
                             RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading);
    // Same arguments in the same order as AcceptPlayerRequest, so playerId is again the one who
    // decides and requesterId the one refused.
    void DenyPlayerRequest(const std::string& playerId, const std::string& requesterId, const std::string& guildId,
                           RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading);
    // The list from which a caller takes the requesterId for accepting or denying.
    void RetrievePlayerRequests(const std::string& playerId, const std::string& guildId,
                                Answer<POCO::Guild::PlayerRequestToGuildModelList> callback,
                                Errors customErrorCallback, bool autoHandleLoading);
    // Here playerId is the member who invites and inviteeId the player invited. In the accept,
    // deny and remove methods below, playerId is the invited player.
    void CreateGuildInvite(const std::string& guildId, const std::string& playerId, const std::string& inviteeId,
                           RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading);
    // Names no inviter: guild and invited player together identify the invitation.
    void AcceptGuildInvite(const std::string& guildId, const std::string& playerId, RequestCallback<> callback,
                           Errors customErrorCallback, bool autoHandleLoading);
    // The invited player's refusal, identified by the same pair as in AcceptGuildInvite.
    void DenyGuildInvite(const std::string& guildId, const std::string& playerId, RequestCallback<> callback,
                         Errors customErrorCallback, bool autoHandleLoading);
    // playerId is the player whose invitation is removed.
    void RemoveGuildInvite(const std::string& guildId, const std::string& playerId, RequestCallback<> callback,
                           Errors customErrorCallback, bool autoHandleLoading);
    // The player comes before the guild here, unlike in the invitation methods above.
    void RetrieveGuildInvites(const std::string& playerId, const std::string& guildId,
                              Answer<POCO::Guild::GuildInviteToPlayerModelList> callback, Errors customErrorCallback,
                              bool autoHandleLoading);
    // Begins the attempt that FinishPlayGuildRaid ends with the same guild, player, boss and
    // level. It answers without a record; the reward comes with the finish. powerUps is a list and
    // may hold any number of entries, while just one potion id can be given.
    void StartPlayGuildRaid(const std::string& guildId, const std::string& playerId, std::int32_t bossId,
                            std::int32_t equippedPotionId, std::int32_t levelId, const std::vector<std::int32_t>& powerUps,
                            std::int32_t luckCharmAmmount, RequestCallback<> callback, Errors customErrorCallback,
                            bool autoHandleLoading);
    // equippedPotionId has no field on the wire.
    void FinishPlayGuildRaid(const std::string& guildId, const std::string& playerId, std::int32_t bossId,
                             std::int32_t equippedPotionId, std::int32_t levelId, std::int32_t droppedBossterQuantity,
                             std::int32_t heroesKilled, std::int32_t potionsToDecrement,
                             const std::vector<std::int32_t>& levelConditionsCompleted,
                             Answer<POCO::RewardInfo> callback, Errors customErrorCallback, bool autoHandleLoading);
    // Covers one guild, while RetrieveGuildRaidRanking answers with a list of guilds.
    void RetrieveGuildRaid(const std::string& guildId, const std::string& playerId,
                           Answer<POCO::Guild::GuildRaidAndRankingModel> callback, Errors customErrorCallback,
                           bool autohandleLoading);
    // Takes neither a guild nor a player id: the range from one place to another and the current
    // flag are the whole request.
    void RetrieveGuildRaidRanking(std::int32_t from, std::int32_t to, bool current,
                                  Answer<POCO::Guild::GuildModelList> callback, Errors customErrorCallback,
                                  bool autohandleLoading);
    // Collects for one boss per call, so loot from two bosses takes two calls and two RewardInfo
    // answers.
    void CollectGuildRaidLoot(const std::string& guildId, const std::string& playerId, std::int32_t bossId,
                              Answer<POCO::RewardInfo> callback, Errors customErrorCallback, bool autohandleLoading);
};

}  // namespace Assets::Script::Service
