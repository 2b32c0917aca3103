#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/collections/Callback.h"
#include "guild/IGuildManager.h"
#include "net/records/guild/ChatMessageModel.h"
#include "net/records/guild/FragmentRequestModel.h"
#include "net/records/guild/GuildMemberModel.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModel.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/service/BusinessErrors.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"

namespace Corvane::Players {
class PlayerHandler;
class Player;
}  // namespace Corvane::Players

namespace Corvane::Guild {

class IGuildNews;

// The guild client: the player's guild as last retrieved, its chat count, the guild's join requests,
// and the guild actions other screens start (invitations and their answers, fragment requests, a
// guild raid level's finish and reward). One component of it is expected in the loaded scenes; the
// registry keeps a reference to it.
//
// It takes the player's guild when the player is loaded and when the news poll reports a guild
// entrance, and drops it when the poll reports a kick. Each guild action that changes the guild
// forces a news poll on success.
//
// One at a time: an invitation, an invitation's answer or a fragment request asked again while the
// same action waits for its answer is refused (logged, no request, no callback), so a double tap
// cannot send it twice.
//
// Lifetime: every answer reaches the client through a weak handle, so a client destroyed while a
// request is in flight is never called; when it goes it unregisters from the news poll, the player
// handler, the player and the level manager it registered with.
class GuildManager : public Platform::Component, public IGuildManager {
public:
    // The badge of the guild screen's fragment request button.
    static constexpr const char* RequestFragmentBadge = "RequestFragment";

    // The client in the loaded scenes; none when there is none.
    static GuildManager* Instance();

    // The player's guild; none when the player has none.
    std::shared_ptr<POCO::Guild::GuildModel> Guild;

    // The guild's open fragment requests and its chat (oldest first) as last retrieved, both other
    // players' records: at most the guild's room of requests and the guild rules' kept messages.
    std::vector<std::shared_ptr<POCO::Guild::FragmentRequestModel>> FragmentRequests;
    std::vector<std::shared_ptr<POCO::Guild::ChatMessageModel>> Messages;
    Callback<> OnFragmentRequestsChanged{1, false};
    Callback<> OnMessagesChanged{1, false};

    Callback<> OnChatUnseenChanged{1, false};
    // A refresh of the guild's join requests added / dropped this request.
    Callback<const std::shared_ptr<POCO::Guild::PlayerRequestToGuildModel>&> OnPlayerRequestAdd{1, false};
    Callback<const std::shared_ptr<POCO::Guild::PlayerRequestToGuildModel>&> OnPlayerRequestRemoved{1, false};
    // An accepted join request: the new member first, then the request once it left the list.
    Callback<const std::shared_ptr<POCO::Guild::GuildMemberModel>&> OnPlayerAdd{1, false};
    Callback<const std::shared_ptr<POCO::Guild::PlayerRequestToGuildModel>&> OnPlayerRequestAccepted{1, false};
    // The player's guild has been set up.
    Callback<> OnJoinGuild{1, false};

    // Counts one progress for the daily quest of guild raid participation; installed by the game (the
    // daily quests stand beside the guild), none: no quest advances.
    static inline void (*RaidParticipated)() = nullptr;

    // The ranking frame of a guild's place: 5 for the first, 4 to 1 for the bands up to 3, 10, 50 and
    // 100, -1 beyond them and for places below 1 (no place).
    static int GetRankingFrameIdByPosition(int rankingPosition);

    int UnseenChatQuantity() const { return _unseenChatQuantity; }
    void SetUnseenChatQuantity(int value);
    // While the chat is on screen its new messages are seen at once: becoming visible resets the
    // count, and messages that arrive meanwhile do not raise it.
    void SetChatVisible(bool visible);
    bool ChatVisible() const { return _chatVisible; }
    // The application left (false) or came back to (true) the foreground (the client hears it from
    // the application's focus): on return every message counts as seen.
    void OnApplicationFocus(bool hasFocus);

    // Members plus invitations, a guild without an invitation list counting none.
    int MembersAndInvites() const;
    // Whether the guild can take no one more (members plus invitations against the maximum).
    bool IsFull() const;

    // Takes a guild as the player's: null lists become empty, the player's membership follows it,
    // the player's invitations are cleared and their mails rebuilt, then OnJoinGuild.
    void SetupGuild(std::shared_ptr<POCO::Guild::GuildModel> guild);
    // Forgets the player's guild (the poll reported a kick): the membership goes and the server is
    // told the news was acted on.
    void PlayerKicked();

    // The guild of an id: the player's own at once, any other as the server answers it. Nothing
    // without a callback. A guild the server does not know, or a refused retrieval, calls back with
    // none, so the caller never waits for ever.
    void RetrieveGuild(const std::string& guildId,
                       std::function<void(const std::shared_ptr<POCO::Guild::GuildModel>&)> callback);

    // The player invites another player to a guild; business errors go to errorCallback.
    void CreateGuildInvite(const std::string& guildId, const std::string& inviteeId, std::function<void()> callback,
                           std::function<void(Network::Service::BusinessErrors)> errorCallback);
    void AcceptGuildInvite(const std::string& guildId, std::function<void()> callback);
    // The player joins an open guild ("add_guild_player", with the loading overlay): once the server
    // took it the news is polled, the guild is set up as the player's own (OnJoinGuild), and then the
    // callback runs. One join at a time; a refusal leaves everything as it was.
    void JoinGuild(const std::string& guildId, std::function<void()> callback);
    void DenyGuildInvite(const std::string& guildId, std::function<void()> callback);
    // An administrator takes a player's join request: the player becomes a member. A refusal leaves
    // the guild as it was and calls `refused`.
    void AcceptPlayerRequest(const std::string& requesterId, std::function<void()> callback, std::function<void()> refused = nullptr);

    // What an owner or administrator does to another member of the player's guild.
    enum class MemberChange : std::uint8_t { Promote, Demote, Kick };
    // Sends the change for the member of that id ("promote_guild_adm", "demote_guild_adm",
    // "remove_guild_player", with the loading overlay); once the server took it, the guild as the
    // client holds it follows (the member an administrator, a member again, or gone), the news is
    // polled and the callback runs. Nothing without a guild or for a player not in it, and one change
    // at a time: false when nothing was sent. A refusal leaves the guild as it was and calls `refused`.
    bool ChangeMember(MemberChange change, const std::string& memberId, std::function<void()> callback,
                      std::function<void()> refused = nullptr);
    // The player's guild's settings as its owner or an administrator changes them
    // ("update_guild_basic_info", with the loading overlay): once the server answered, the guild the
    // client holds takes the answer's name, description, type, least level, country and avatar (its
    // members and the rest stay), the news is polled and the callback runs. False when nothing was sent
    // (no guild, or a change already waiting); a refusal calls `refused`.
    struct Settings {
        std::string Name;
        std::string Description;
        int AvatarId = 0;
        int Country = 0;
        int MinLevel = 0;
        bool IsOpen = false;
    };
    bool UpdateGuild(const Settings& settings, std::function<void()> callback, std::function<void()> refused = nullptr);
    // A player in no guild founds one with these settings ("create_guild", with the loading overlay),
    // paying the guild rules' price in gold: once the server answered, the price leaves the player's
    // gold, the new guild (under the name entered) is set up as the player's own (OnJoinGuild), the
    // news is polled and the callback runs. False when nothing was sent: a guild already, no name,
    // too little gold, or a founding already waiting. A refusal changes nothing and calls `refused`.
    bool CreateGuild(const Settings& settings, std::function<void()> callback, std::function<void()> refused = nullptr);
    // The gold founding a guild costs; 0 without guild rules.
    static int CreationPrice();
    // The local player's rank in its guild; None without a guild or a member record of its own.
    POCO::Guild::GuildPrivilege LocalPrivilege() const;
    // The local player's id; empty before a player is loaded.
    std::string LocalPlayerId() const { return PlayerId(); }

    // Reads the guild's open fragment requests, and its whole chat, again ("retrieve_requests",
    // "retrieve_messages", without the loading overlay); each list is replaced by its answer, then its
    // event. From then on the news poll's fragment requests read the list again and its messages are
    // added to the chat. A request another member made since the reading before lights its asker's
    // guild badge (the donation entry's) until the player gives to it. Nothing without a guild.
    void RetrieveFragmentRequests();
    void RetrieveMessages();
    // The most requests and messages kept.
    int MaxFragmentRequests() const;
    int MaxMessages() const;

    // Asks the guild for fragments of an item; nothing without a guild.
    void InsertFragmentRequest(int fragmentId, std::function<void()> callback);
    // The player gives `quantity` of its fragments of an item to another member's request for them
    // ("donate_to_fragment_request", with the loading overlay): once the server took it the fragments
    // leave the player's stock, the news is polled and the callback runs. False when nothing was sent:
    // no guild, a quantity below 1 or above what the player holds, or a donation already waiting. A
    // refusal leaves the stock as it was and goes to `errorCallback` only.
    bool DonateToFragmentRequest(const std::string& requesterId, int fragmentId, int quantity,
                                 std::function<void()> callback,
                                 std::function<void(Network::Service::BusinessErrors)> errorCallback);

    // Starts a guild raid level for the player's guild ("start_play_guild_raid", with the loading
    // overlay); the spent lucky charms leave the current boss only once the server took it, then
    // `started` runs. Nothing without a guild or a boss.
    void StartPlayGuildRaid(int levelId, int equippedPotionId, const std::vector<int>& powerUpIds, int luckyCharmSpent,
                            std::function<void()> started);
    // Reports the guild raid level just won ("finish_play_guild_raid"); the answer's guild skill points
    // and raid points go to the player, the raid quest advances, then the callback has the reward.
    void FinishPlayGuildRaid(std::function<void(const std::shared_ptr<POCO::RewardInfo>&)> callback);
    // Applies a guild raid reward to the player, then adds its raid points to the guild's current raid
    // and to the player's member entry.
    void ProcessRewardInfo(std::shared_ptr<POCO::RewardInfo> rewardInfo, std::function<void()> callback);

    // Hears the loads of this player handler from now on (the client of the boot's scenes comes
    // before the handler exists); a player already loaded gives its guild at once. A handler already
    // followed is not registered twice.
    void FollowPlayer(Players::PlayerHandler& handler);

    // The news poll's handlers.
    void MessageReceived();
    void FragmentRequestReceived();
    void MessageOfTheDayReceived();
    void GuildEntrance();
    void PlayerRequestChange();
    void InviteToPlayerChange();
    void GuildRaidChange();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Pending : std::uint8_t { Invite, Accept, Deny, FragmentRequest, Donation, Join, MemberChange, Edit, Create, Count };

    void TakeMessages(const Wire::List<std::shared_ptr<POCO::Guild::ChatMessageModel>>& received, bool replace);
    void ListenToNews();
    void StopListening();
    void OnPlayerLoaded();
    void OnLevelChange();
    void OnMembershipChange(const std::shared_ptr<POCO::Guild::PlayerGuildModel>& membership);
    void RetrieveOwnGuild(const std::string& guildId);
    void RefreshGuild();
    void ForceNewsPoll() const;
    bool Begin(Pending action, const char* name);
    void AnswerInvite(Pending action, const std::string& guildId, std::function<void()> callback);
    void End(Pending action) { _pending[static_cast<std::size_t>(action)] = false; }
    void MemberChanged(MemberChange change, const std::string& memberId);
    Platform::Task RequestCooldown(float seconds);
    // The fragment request badge comes back once the cooldown since the player's last request is over.
    void ScheduleFragmentRequestBadge();
    void RemoveAllGuildBadges() const;
    // The player is in no guild any more: the guild, its pending badge and every guild badge go.
    void LeftGuild();
    Players::Player* CurrentPlayer() const;
    std::string PlayerId() const;

    static inline Platform::ObjectRef<GuildManager> _instance;
    int _unseenChatQuantity = 0;
    bool _chatVisible = false;
    bool _pending[static_cast<std::size_t>(Pending::Count)] = {};
    // When the chat and the fragment requests were last retrieved, in ticks.
    std::int64_t _messagesTime = 0;
    bool _requestsRead = false;
    // The guild a guild raid level was started for: its finish reports there even when the guild
    // was dropped meanwhile.
    std::optional<std::string> _raidGuildId;
    Platform::TaskHandle _cooldown;
    int _focusSubscription = 0;
    IGuildNews* _news = nullptr;
    Platform::ObjectRef<Players::PlayerHandler> _handler;
    Players::Player* _player = nullptr;
};

}  // namespace Corvane::Guild
