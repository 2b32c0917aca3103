/*
 * Holds the local player's guild, its fragment requests and its chat, and keeps them in step with
 * the server. News events and the player's load start retrievals, whose answers replace the held
 * data and then fire the events that screens listen to. Player actions go the other way: they are
 * sent to GuildService, and on success the local copy is patched where needed and a news poll is
 * forced. Actions that pass through Begin are refused while one of the same kind is waiting. A
 * kick or a leave can reset Guild while an answer is on its way, so callbacks test it again.
 */
#include "guild/GuildManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "guild/GuildMainPanel.h"
#include "guild/IGuildBadges.h"
#include "guild/IGuildNews.h"
#include "items/config/GuildConfigurationAsset.h"
#include "level/flow/Level.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/guild/ChatMessageModelList.h"
#include "net/records/guild/GuildInviteToPlayerModelList.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModelList.h"
#include "net/service/GuildService.h"
#include "net/service/NewsService.h"
#include "net/service/PlayerService.h"
#include "platform/device/ApplicationFocus.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlayerUtil.h"
#include "player/model/AvatarCollection.h"
#include "player/platform/CVAnalytics.h"
#include "player/platform/CVAnalyticsCustomEvents.h"
#include "units/core/entities/UnitRegister.h"

namespace Corvane::Guild {

using Assets::Script::Service::GuildService;
using Network::Service::BusinessErrors;
using POCO::Guild::GuildModel;
using POCO::Guild::PlayerRequestToGuildModel;

namespace {

// The requests and messages kept without guild rules: a full guild's, and a screen's worth of chat.
constexpr int DefaultGuildRoom = 30;
constexpr int DefaultKeptMessages = 100;

void InvitesEvent(std::string_view parameter) {
    Analytics::CVAnalytics::CustomEvent(Analytics::CVAnalyticsCustomEvents::GuildEvent, "Invites", parameter,
                                        Analytics::CVAnalyticsEventType::Design, true);
}

// Requests are matched by who asked, whatever else in them differs. A null on either side matches
// nothing, not even another null.
bool SamePlayer(const std::shared_ptr<PlayerRequestToGuildModel>& a, const std::shared_ptr<PlayerRequestToGuildModel>& b) {
    return a && b && a->PlayerId == b->PlayerId;
}

}  // namespace

// Awake fills the cache, so the scene is searched only before that or after the cached manager has
// gone. A failed search stores an empty reference, so the next call searches again; callers must
// be ready for null.
GuildManager* GuildManager::Instance() {
    if (GuildManager* cached = _instance.Get()) return cached;
    GuildManager* found = Platform::Object::FindObjectOfType<GuildManager>();
    _instance = Platform::ObjectRef<GuildManager>(found);
    return found;
}

int GuildManager::GetRankingFrameIdByPosition(int rankingPosition) {
    return Players::AvatarCollection::GetRankingFrameIdByPosition(rankingPosition);
}

// Listeners are told even when the number has not changed.
void GuildManager::SetUnseenChatQuantity(int value) {
    _unseenChatQuantity = value;
    OnChatUnseenChanged.Call();
}

// Showing the chat marks everything as seen. Hiding it leaves the count alone and only lets
// MessageReceived add to it again.
void GuildManager::SetChatVisible(bool visible) {
    _chatVisible = visible;
    if (visible) SetUnseenChatQuantity(0);
}

void GuildManager::OnApplicationFocus(bool hasFocus) {
    // Coming back to the application clears the count whether or not the chat is open; losing
    // focus changes nothing.
    if (hasFocus) SetUnseenChatQuantity(0);
}

// An open invitation holds a place just as a member does: 27 members and 3 invitations give 30,
// which fills a guild with room for 30.
int GuildManager::MembersAndInvites() const {
    if (!Guild) return 0;
    const std::size_t members = Guild->Members ? Guild->Members->size() : 0;
    const std::size_t invites = Guild->InvitesToPlayers ? Guild->InvitesToPlayers->size() : 0;
    return static_cast<int>(members + invites);
}

// False without a guild or without the configuration, since there is then no limit to compare
// with.
bool GuildManager::IsFull() const {
    const auto config = Util::Alias::Get<Configuration::GuildConfigurationAsset>();
    return Guild && config && MembersAndInvites() >= config->GuildMaxMembers;
}

void GuildManager::Awake() {
    // Set here so that Instance() finds this manager without searching the scene.
    _instance = Platform::ObjectRef<GuildManager>(this);
    // The listener holds a reference and not a bare this, so a focus change that reaches it after
    // the manager has gone does nothing. The subscription is kept because OnDestroy needs it to
    // unsubscribe.
    _focusSubscription = Platform::ApplicationFocus::Changed.Subscribe(
        [self = Platform::ObjectRef<GuildManager>(this)](bool hasFocus) {
            if (GuildManager* manager = self.Get()) manager->OnApplicationFocus(hasFocus);
        });
    ListenToNews();
    Level::LevelManager::OnLevelChange.Register({this, &GuildManager::OnLevelChange});
    // If there is no handler yet, following is left to a later FollowPlayer call; until then
    // CurrentPlayer falls back on the handler's instance.
    if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) FollowPlayer(*handler);
}

void GuildManager::FollowPlayer(Players::PlayerHandler& handler) {
    // Following the same handler again would register the handlers twice.
    if (_handler.Get() == &handler) return;
    if (Players::PlayerHandler* previous = _handler.Get()) {
        previous->OnPlayerLoaded.Unregister({this, &GuildManager::OnPlayerLoaded});
        // _player is a bare pointer to something its handler owns. It is compared first and used
        // only if the handler still holds that player, as it may otherwise have been freed.
        if (_player != nullptr && previous->Player.get() == _player) {
            _player->OnGuildChange.Unregister({this, &GuildManager::OnMembershipChange});
        }
        _player = nullptr;
    }
    _handler = Platform::ObjectRef<Players::PlayerHandler>(&handler);
    handler.OnPlayerLoaded.Register({this, &GuildManager::OnPlayerLoaded});
    // A client that comes after the player's load takes the player's guild at once.
    if (handler.PlayerLoaded()) OnPlayerLoaded();
}

void GuildManager::OnDestroy() {
    Platform::ApplicationFocus::Changed.Unsubscribe(_focusSubscription);
    StopListening();
    // Another manager may have put itself in the cache since, and its entry must stay.
    if (_instance.Get() == this) _instance = Platform::ObjectRef<GuildManager>();
}

void GuildManager::ListenToNews() {
    // A set _news means the registrations are made. With no poll installed _news stays null, so a
    // later call can still register.
    if (_news != nullptr || IGuildNews::Current == nullptr) return;
    // Kept so that StopListening can tell whether the installed poll is still the one registered
    // with. Each registration below needs its counterpart there.
    _news = IGuildNews::Current;
    _news->GuildMessage().Register({this, &GuildManager::MessageReceived});
    _news->GuildFragmentRequest().Register({this, &GuildManager::FragmentRequestReceived});
    _news->GuildMessageOfTheDay().Register({this, &GuildManager::MessageOfTheDayReceived});
    _news->GuildKicked().Register({this, &GuildManager::PlayerKicked});
    _news->GuildEntrance().Register({this, &GuildManager::GuildEntrance});
    _news->GuildPlayerRequest().Register({this, &GuildManager::PlayerRequestChange});
    _news->GuildInviteUpdatedGuild().Register({this, &GuildManager::InviteToPlayerChange});
    _news->GuildRaidChange().Register({this, &GuildManager::GuildRaidChange});
}

void GuildManager::StopListening() {
    // The poll may have been replaced meanwhile: unregister only from the one still installed.
    if (_news != nullptr && IGuildNews::Current == _news) {
        _news->GuildMessage().Unregister({this, &GuildManager::MessageReceived});
        _news->GuildFragmentRequest().Unregister({this, &GuildManager::FragmentRequestReceived});
        _news->GuildMessageOfTheDay().Unregister({this, &GuildManager::MessageOfTheDayReceived});
        _news->GuildKicked().Unregister({this, &GuildManager::PlayerKicked});
        _news->GuildEntrance().Unregister({this, &GuildManager::GuildEntrance});
        _news->GuildPlayerRequest().Unregister({this, &GuildManager::PlayerRequestChange});
        _news->GuildInviteUpdatedGuild().Unregister({this, &GuildManager::InviteToPlayerChange});
        _news->GuildRaidChange().Unregister({this, &GuildManager::GuildRaidChange});
    }
    _news = nullptr;
    // This event is static and outlives the manager, so it is unregistered whatever became of the
    // news poll.
    Level::LevelManager::OnLevelChange.Unregister({this, &GuildManager::OnLevelChange});
    // The player belongs to its handler and is replaced at each load: reach it only while the handler
    // still holds the one registered with.
    if (Players::PlayerHandler* handler = _handler.Get()) {
        handler->OnPlayerLoaded.Unregister({this, &GuildManager::OnPlayerLoaded});
        if (_player != nullptr && handler->Player.get() == _player) {
            _player->OnGuildChange.Unregister({this, &GuildManager::OnMembershipChange});
        }
    }
    _handler = Platform::ObjectRef<Players::PlayerHandler>();
    _player = nullptr;
}

// Prefers the followed handler and falls back on the current instance; null when neither gives a
// player. Answer callbacks call this instead of capturing a player, because a reload replaces the
// object while a request is under way.
Players::Player* GuildManager::CurrentPlayer() const {
    Players::PlayerHandler* handler = _handler.Get();
    if (handler == nullptr) handler = Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}

// Empty when there is no player, which PlayerKicked and GuildEntrance test before they call a
// service.
std::string GuildManager::PlayerId() const {
    const Players::Player* player = CurrentPlayer();
    return player != nullptr ? player->Id : std::string();
}

void GuildManager::ForceNewsPoll() const {
    if (IGuildNews::Current != nullptr) IGuildNews::Current->ForceCall();
}

// There is one flag for each kind of action, so a join and a donation may wait together but two
// joins may not. After a true result both the success and the error callback must call End, or
// that kind stays blocked. On false a warning is logged and the caller sends nothing.
bool GuildManager::Begin(Pending action, const char* name) {
    bool& pending = _pending[static_cast<std::size_t>(action)];
    if (pending) {
        Platform::Debug::LogWarning(std::string("GuildManager: ") + name + " is already waiting for its answer");
        return false;
    }
    pending = true;
    return true;
}

void GuildManager::OnPlayerLoaded() {
    Players::PlayerHandler* handler = _handler.Get();
    if (handler == nullptr || !handler->Player) return;
    // A load that keeps the same player object must not register a second time. When the object is
    // new, the former pointer is not touched, because the handler may have freed it.
    if (_player != handler->Player.get()) {
        _player = handler->Player.get();
        _player->OnGuildChange.Register({this, &GuildManager::OnMembershipChange});
    }
    const auto& membership = _player->Guild();
    if (membership && membership->GuildId && !membership->GuildId->empty()) {
        // The guild arrives with the answer; until then Guild keeps whatever it held.
        RetrieveOwnGuild(*membership->GuildId);
    } else {
        // Loaded with no guild: badges kept from an earlier guild have nothing left to mark.
        LeftGuild();
    }
}

void GuildManager::OnMembershipChange(const std::shared_ptr<POCO::Guild::PlayerGuildModel>& membership) {
    // The membership gone elsewhere (a leave, a server reload without guild) takes the guild with it.
    if ((!membership || !membership->GuildId || membership->GuildId->empty()) && Guild) LeftGuild();
}

// Clears all that belongs to the guild just left, but not _raidGuildId, which FinishPlayGuildRaid
// still needs to report a level under way. It fires none of the manager's own change events.
void GuildManager::LeftGuild() {
    Guild.reset();
    // Another guild's requests and chat are not the next one's.
    FragmentRequests.clear();
    Messages.clear();
    // The next guild's first reading then counts as a first one, so its standing requests bring no
    // badges.
    _requestsRead = false;
    // Stopped before the badges are removed, or the running cooldown would later put the fragment
    // request badge back for a player without a guild.
    if (_cooldown.IsRunning()) StopCoroutine(_cooldown);
    RemoveAllGuildBadges();
}

void GuildManager::RemoveAllGuildBadges() const {
    if (IGuildBadges::Current != nullptr) IGuildBadges::Current->RemoveAllGuildBadges();
}

void GuildManager::OnLevelChange() {
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    if (level == nullptr || !level->GetIsGuildRaidLevel()) return;
    // Recorded only on entering a raid level, and emptied there if no guild is held. Other levels
    // return above and leave the last value as it was.
    _raidGuildId = Guild && Guild->Id ? Guild->Id : std::nullopt;
}

// Fetches a guild that is to become the player's own. RetrieveGuild, by contrast, only looks one
// up and never sets it up.
void GuildManager::RetrieveOwnGuild(const std::string& guildId) {
    GuildService::Instance()->RetrieveGuildById(
        guildId, PlayerId(), false,
        {this,
         [this](const std::shared_ptr<GuildModel>& guild) {
             // An answer without an id is treated like an error: the guild already held stays.
             if (guild && guild->Id && !guild->Id->empty()) SetupGuild(guild);
         }},
        [](BusinessErrors) {}, false);
}

void GuildManager::SetupGuild(std::shared_ptr<GuildModel> guild) {
    if (!guild) return;
    // Other methods dereference these three lists without testing them, such as
    // AcceptPlayerRequest, PlayerRequestChange and ProcessRewardInfo. They must therefore exist
    // before the record becomes Guild.
    if (!guild->Members) guild->Members.emplace();
    if (!guild->PlayersRequests) guild->PlayersRequests.emplace();
    if (!guild->InvitesToPlayers) guild->InvitesToPlayers.emplace();
    // Assigned before the player's membership is touched, so whatever reacts to SetGuild already
    // finds the new guild here.
    Guild = std::move(guild);
    Players::Player* player = CurrentPlayer();
    if (player != nullptr) {
        const auto& current = player->Guild();
        // Worked out before SetGuild replaces the membership it is compared with, as the skill
        // reset below still needs the answer.
        const bool anotherGuild = !current || current->GuildId != Guild->Id;
        // A refresh with the same id and name leaves the membership as it is. A renamed guild gets
        // a new membership but keeps the skill progress, since anotherGuild is false. When current
        // is null the first half is already true, so current is not dereferenced.
        if (anotherGuild || current->GuildName != Guild->Name) {
            auto membership = std::make_shared<POCO::Guild::PlayerGuildModel>();
            membership->GuildId = Guild->Id;
            membership->GuildName = Guild->Name;
            membership->GuildRanking = Guild->CurrentRankingPosition;
            player->SetGuild(std::move(membership));
        }
        // Trophies given to the guild the player left do not count towards this one's skills.
        if (anotherGuild && Guild->Id) Players::PlayerUtil::ShouldResetPlayerGuildskillProgress(*player, *Guild->Id);
    }
    if (Players::PlayerHandler* handler = _handler.Get()) handler->ClearGuildInvite();
    ScheduleFragmentRequestBadge();
    // Comes last, when guild, membership and badge timer are all in place. It fires after each
    // successful retrieval of the player's own guild and not only on joining, so listeners must
    // cope with repeats.
    OnJoinGuild.Call();
}

void GuildManager::PlayerKicked() {
    // Goes before SetGuild(nullptr), so that OnMembershipChange finds no guild and does not run
    // LeftGuild a second time.
    LeftGuild();
    // Message retrieval starts from this time; at 0 the next guild's chat is not cut off at the
    // moment the old one was last read.
    _messagesTime = 0;
    SetUnseenChatQuantity(0);
    if (Players::Player* player = CurrentPlayer()) player->SetGuild(nullptr);
    const std::string id = PlayerId();
    if (!id.empty()) Assets::Scripts::Service::NewsService::Instance()->UnsetGuildKickedNews(id, nullptr, true);
}

void GuildManager::RetrieveGuild(const std::string& guildId,
                                 std::function<void(const std::shared_ptr<GuildModel>&)> callback) {
    // With nobody to receive the answer no request is sent.
    if (!callback) return;
    // The player's own guild is answered at once from the held record, before this method returns;
    // any other guild is answered later. The caller is given the held record itself and not a
    // copy, so changing it changes Guild.
    if (Guild && Guild->Id == guildId) {
        callback(Guild);
        return;
    }
    // The success and the error callback both need the same function, and it can be moved into
    // only one of them, so they share it. An error and an answer without an id both reach the
    // caller as null.
    auto shared = std::make_shared<std::function<void(const std::shared_ptr<GuildModel>&)>>(std::move(callback));
    GuildService::Instance()->RetrieveGuildById(
        guildId, PlayerId(), false,
        {this,
         [shared](const std::shared_ptr<GuildModel>& guild) {
             (*shared)(guild && guild->Id && !guild->Id->empty() ? guild : nullptr);
         }},
        {this, [shared](BusinessErrors) { (*shared)(nullptr); }}, true);
}

void GuildManager::CreateGuildInvite(const std::string& guildId, const std::string& inviteeId,
                                     std::function<void()> callback, std::function<void(BusinessErrors)> errorCallback) {
    // A second invitation sent while the first waits is dropped, and neither of its callbacks
    // runs.
    if (!Begin(Pending::Invite, "an invitation")) return;
    GuildService::Instance()->CreateGuildInvite(
        guildId, PlayerId(), inviteeId,
        {this,
         [this, callback = std::move(callback)] {
             // The flag is lowered before the callback runs, so the callback may send the next
             // invitation itself.
             End(Pending::Invite);
             ForceNewsPoll();
             InvitesEvent("Send");
             if (callback) callback();
         }},
        {this,
         [this, errorCallback = std::move(errorCallback)](BusinessErrors error) {
             End(Pending::Invite);
             if (errorCallback) errorCallback(error);
         }},
        true);
}

// The answer handler does not fetch the guild as JoinGuild does; GuildEntrance does so when its
// news arrives.
void GuildManager::AcceptGuildInvite(const std::string& guildId, std::function<void()> callback) {
    AnswerInvite(Pending::Accept, guildId, std::move(callback));
}

void GuildManager::JoinGuild(const std::string& guildId, std::function<void()> callback) {
    if (!Begin(Pending::Join, "a join")) return;
    GuildService::Instance()->JoinGuild(
        PlayerId(), guildId,
        {this,
         [this, guildId, callback = std::move(callback)] {
             End(Pending::Join);
             ForceNewsPoll();
             Players::Player* player = CurrentPlayer();
             if (player != nullptr) player->SetGuildsLifeTime(player->GuildsLifeTime() + 1);
             // The guild is only requested here, so the callback below may run before Guild is
             // filled. OnJoinGuild tells when it is.
             RetrieveOwnGuild(guildId);
             if (callback) callback();
         }},
        {this, [this](BusinessErrors) { End(Pending::Join); }}, true);
}

void GuildManager::DenyGuildInvite(const std::string& guildId, std::function<void()> callback) {
    AnswerInvite(Pending::Deny, guildId, std::move(callback));
}

// Both answers to an invitation travel the same way; an acceptance also counts one more guild joined.
void GuildManager::AnswerInvite(Pending action, const std::string& guildId, std::function<void()> callback) {
    // Acceptance and refusal have separate pending flags, so one of each may wait at the same
    // time.
    const bool accept = action == Pending::Accept;
    if (!Begin(action, accept ? "an invitation's acceptance" : "an invitation's refusal")) return;
    // Picks the service method by member pointer, which requires both methods to share one
    // signature.
    auto send = accept ? &GuildService::AcceptGuildInvite : &GuildService::DenyGuildInvite;
    (GuildService::Instance()->*send)(
        guildId, PlayerId(),
        {this,
         [this, action, accept, callback = std::move(callback)] {
             End(action);
             ForceNewsPoll();
             Players::Player* player = CurrentPlayer();
             // Counted on the server's answer and not on sending, so a failed acceptance adds
             // nothing. A refused invitation leaves the number alone.
             if (accept && player != nullptr) player->SetGuildsLifeTime(player->GuildsLifeTime() + 1);
             InvitesEvent(accept ? "Accepted" : "Refused");
             if (callback) callback();
         }},
        {this, [this, action](BusinessErrors) { End(action); }}, true);
}

// No pending flag is used, so requests from several players can be accepted side by side. Without
// a guild nothing is sent and neither callback runs.
void GuildManager::AcceptPlayerRequest(const std::string& requesterId, std::function<void()> callback, std::function<void()> refused) {
    if (!Guild || !Guild->Id) return;
    GuildService::Instance()->AcceptPlayerRequest(
        PlayerId(), requesterId, *Guild->Id,
        {this,
         [this, requesterId, callback = std::move(callback)] {
             ForceNewsPoll();
             // The guild may have been lost while the answer was under way; in that case only the
             // callback is left to run.
             if (Guild) {
                 auto& requests = *Guild->PlayersRequests;
                 const auto it = std::find_if(requests.begin(), requests.end(),
                                              [&](const auto& r) { return r && r->PlayerId == requesterId; });
                 // If a newer list no longer has this asker there is nothing to patch, and no
                 // event fires.
                 if (it != requests.end()) {
                     // A copy of the shared pointer, not a reference into the list: the request
                     // must survive its removal and still be handed to OnPlayerRequestAccepted.
                     const std::shared_ptr<PlayerRequestToGuildModel> request = *it;
                     // The new member is built from what the request says, so it can be listed
                     // without waiting for another reading of the guild.
                     auto member = std::make_shared<POCO::Guild::GuildMemberModel>();
                     member->PlayerId = request->PlayerId;
                     member->PlayerName = request->PlayerName;
                     member->AvatarId = request->PlayerAvatarId;
                     member->Experience = request->PlayerExperience;
                     member->Privilege = POCO::Guild::GuildPrivilege::Member;
                     Guild->Members->push_back(member);
                     OnPlayerAdd.Call(member);
                     // The handlers above may have dropped the guild or changed the list.
                     if (Guild) {
                         // The list is fetched again and searched by pointer, because the iterator
                         // found earlier may be invalid after the handlers have run.
                         auto& list = *Guild->PlayersRequests;
                         list.erase(std::remove(list.begin(), list.end(), request), list.end());
                     }
                     OnPlayerRequestAccepted.Call(request);
                 }
             }
             if (callback) callback();
         }},
        {this,
         [refused = std::move(refused)](BusinessErrors) {
             if (refused) refused();
         }},
        true);
}

// None without a guild, and also when the local player is not in its member list. GuildMainPanel
// decides by this who may edit the guild and take in askers.
POCO::Guild::GuildPrivilege GuildManager::LocalPrivilege() const {
    if (!Guild || !Guild->Members) return POCO::Guild::GuildPrivilege::None;
    const std::string self = PlayerId();
    for (const auto& member : *Guild->Members) {
        if (member && member->PlayerId == self) return member->Privilege;
    }
    return POCO::Guild::GuildPrivilege::None;
}

// True means that the request was sent, not that the change was made. After false neither callback
// will run.
bool GuildManager::ChangeMember(MemberChange change, const std::string& memberId, std::function<void()> callback,
                                std::function<void()> refused) {
    if (!Guild || !Guild->Id || !Guild->Members || memberId.empty()) return false;
    const bool listed = std::any_of(Guild->Members->begin(), Guild->Members->end(),
                                    [&](const auto& m) { return m && m->PlayerId == memberId; });
    if (!listed) return false;
    // Promotion, demotion and kick share one flag, so a kick has to wait for a promotion still
    // under way.
    if (!Begin(Pending::MemberChange, "a member's change")) return false;
    Network::Service::RequestCallback<> done{this, [this, change, memberId, callback = std::move(callback)] {
                                    End(Pending::MemberChange);
                                    // The held record is changed before the caller's callback,
                                    // which can therefore redraw from it at once.
                                    MemberChanged(change, memberId);
                                    ForceNewsPoll();
                                    if (callback) callback();
                                }};
    GuildService::Errors errors{this, [this, refused = std::move(refused)](BusinessErrors) {
                                   End(Pending::MemberChange);
                                   if (refused) refused();
                               }};
    GuildService* service = GuildService::Instance();
    // The two callbacks are built once and moved into whichever call is made; as only one case
    // runs, neither is used after its move.
    switch (change) {
        case MemberChange::Promote: service->PromotePlayer(PlayerId(), memberId, *Guild->Id, std::move(done), std::move(errors), true); break;
        case MemberChange::Demote: service->DemotePlayer(PlayerId(), memberId, *Guild->Id, std::move(done), std::move(errors), true); break;
        case MemberChange::Kick: service->KickPlayer(PlayerId(), memberId, *Guild->Id, std::move(done), std::move(errors), true); break;
    }
    return true;
}

bool GuildManager::UpdateGuild(const Settings& settings, std::function<void()> callback, std::function<void()> refused) {
    if (!Guild || !Guild->Id) return false;
    if (!Begin(Pending::Edit, "a guild's change")) return false;
    GuildService::Instance()->UpdateBasicInfo(
        *Guild->Id, PlayerId(), settings.Name, settings.Description, settings.AvatarId, settings.Country, settings.MinLevel,
        settings.IsOpen,
        {this,
         [this, callback = std::move(callback)](const std::shared_ptr<GuildModel>& answered) {
             End(Pending::Edit);
             // Only the settings come from the answer: the members, requests and raid the client holds
             // are newer than what an edit answers with.
             if (Guild && answered && answered->Id == Guild->Id) {
                 Guild->Name = answered->Name;
                 Guild->Description = answered->Description;
                 Guild->IsOpen = answered->IsOpen;
                 Guild->MinLevel = answered->MinLevel;
                 Guild->Country = answered->Country;
                 Guild->AvatarId = answered->AvatarId;
             }
             ForceNewsPoll();
             if (callback) callback();
         }},
        {this,
         [this, refused = std::move(refused)](BusinessErrors) {
             End(Pending::Edit);
             if (refused) refused();
         }},
        true);
    return true;
}

// Without the configuration the price is 0, and a negative setting counts as 0 too, so founding a
// guild can never add currency.
int GuildManager::CreationPrice() {
    const auto config = Util::Alias::Get<Configuration::GuildConfigurationAsset>();
    return config ? std::max(config->GuildCreationPrice, 0) : 0;
}

// The return value says whether the request was sent. The price is taken when the server answers,
// so a refusal needs no refund.
bool GuildManager::CreateGuild(const Settings& settings, std::function<void()> callback, std::function<void()> refused) {
    Players::Player* player = CurrentPlayer();
    // The membership is tested as well as Guild, because after a load the player's guild id can be
    // known while the guild itself is still being fetched.
    if (player == nullptr || Guild || (player->Guild() && player->Guild()->GuildId && !player->Guild()->GuildId->empty())) return false;
    if (settings.Name.empty() || player->SoftCurrency() < CreationPrice()) return false;
    if (!Begin(Pending::Create, "a guild's founding")) return false;
    GuildService::Instance()->CreateGuild(
        PlayerId(), settings.Name, settings.Description, settings.AvatarId, settings.Country, settings.MinLevel, settings.IsOpen,
        {this,
         [this, name = settings.Name, callback = std::move(callback), refused](const std::shared_ptr<GuildModel>& founded) {
             End(Pending::Create);
             // A successful answer without a guild id is handled as a refusal: no currency is
             // taken and no guild is counted.
             if (!founded || !founded->Id || founded->Id->empty()) {
                 Platform::Debug::LogError("GuildManager: the server founded no guild");
                 if (refused) refused();
                 return;
             }
             // The answer's id with the name the player entered makes the membership.
             founded->Name = name;
             if (Players::Player* founder = CurrentPlayer()) {
                 // The balance may have fallen while the answer was awaited, so the result is held
                 // at 0: with 300 left and a price of 500 the player ends with 0 and not -200.
                 founder->SetSoftCurrency(std::max(founder->SoftCurrency() - CreationPrice(), 0));
                 founder->SetGuildsLifeTime(founder->GuildsLifeTime() + 1);
             }
             SetupGuild(founded);
             ForceNewsPoll();
             if (callback) callback();
         }},
        {this,
         [this, refused](BusinessErrors) {
             End(Pending::Create);
             if (refused) refused();
         }},
        true);
    return true;
}

// The server took the change: the guild the client holds says what it now says.
void GuildManager::MemberChanged(MemberChange change, const std::string& memberId) {
    if (!Guild || !Guild->Members) return;
    auto& members = *Guild->Members;
    const auto it = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m && m->PlayerId == memberId; });
    // A newer member list may have arrived without this member, and then nothing is changed.
    if (it == members.end()) return;
    switch (change) {
        // Promotion always gives Administrator, so it cannot make an owner; demotion always gives
        // Member. No event is fired for either, so it is the caller's callback that can redraw.
        case MemberChange::Promote: (*it)->Privilege = POCO::Guild::GuildPrivilege::Administrator; break;
        case MemberChange::Demote: (*it)->Privilege = POCO::Guild::GuildPrivilege::Member; break;
        case MemberChange::Kick:
            members.erase(it);
            // MembersCount is stored apart from the list and has to follow it by hand: a kick from
            // a list of 30 sets it to 29.
            Guild->MembersCount = static_cast<std::int32_t>(members.size());
            break;
    }
}

bool GuildManager::DonateToFragmentRequest(const std::string& requesterId, int fragmentId, int quantity,
                                           std::function<void()> callback,
                                           std::function<void(BusinessErrors)> errorCallback) {
    if (!Guild || !Guild->Id) return false;
    Players::Player* player = CurrentPlayer();
    // Refuses a donation of nothing and one larger than the player's stock. Nothing is taken from
    // the stock yet; that waits for the answer.
    if (player == nullptr || quantity < 1 || player->FragmentQuantityById(fragmentId) < quantity) return false;
    if (!Begin(Pending::Donation, "a donation")) return false;
    GuildService::Instance()->DonateToFragmentRequest(
        PlayerId(), requesterId, *Guild->Id, fragmentId, quantity,
        {this,
         [this, requesterId, fragmentId, quantity, callback = std::move(callback)](const std::shared_ptr<POCO::Guild::FragmentRequestModel>& after) {
             End(Pending::Donation);
             // The asker's badge, set by RetrieveFragmentRequests, goes once the player has given
             // to them.
             if (IGuildBadges::Current != nullptr) IGuildBadges::Current->RemoveGuildBadge(requesterId);
             // The request as the server now holds it replaces the one listed.
             if (after && after->PlayerId == requesterId && after->FragmentId == fragmentId) {
                 for (auto& listed : FragmentRequests) {
                     if (listed && listed->PlayerId == requesterId) listed = after;
                 }
                 // Fired after the loop, when the list is complete, and only if the answer is for
                 // the request that was given to.
                 OnFragmentRequestsChanged.Call();
             }
             // The player read while the donation waited may have gone with a reload: the one
             // current now gives the fragments.
             if (Players::Player* giver = CurrentPlayer()) {
                 // The stock may have shrunk since sending, so no more is taken than is there: for
                 // a donation of 5 with 3 left, 3 are taken and the stock stops at 0.
                 giver->IncrementFragmentQuantityById(fragmentId, -std::min(quantity, giver->FragmentQuantityById(fragmentId)));
             }
             ForceNewsPoll();
             if (callback) callback();
         }},
        {this,
         [this, errorCallback = std::move(errorCallback)](BusinessErrors error) {
             End(Pending::Donation);
             if (errorCallback) errorCallback(error);
         }},
        true);
    return true;
}

// The answered request is not added to FragmentRequests here; the list changes when it is next
// read. Without a guild, or while another request waits, the call ends silently for the caller and
// the callback does not run.
void GuildManager::InsertFragmentRequest(int fragmentId, std::function<void()> callback) {
    if (!Guild || !Guild->Id) return;
    if (!Begin(Pending::FragmentRequest, "a fragment request")) return;
    GuildService::Instance()->AddFragmentRequest(
        PlayerId(), *Guild->Id, fragmentId,
        {this,
         [this, callback = std::move(callback)](const std::shared_ptr<POCO::Guild::FragmentRequestModel>&) {
             End(Pending::FragmentRequest);
             ForceNewsPoll();
             Players::Player* player = CurrentPlayer();
             if (player != nullptr) {
                 if (auto* clock = Util::Alias::Manager<Util::IServerClock>().Get()) {
                     // ScheduleFragmentRequestBadge measures the remaining cooldown from this
                     // time. It comes from the server clock, as the later reading does, so the two
                     // can be subtracted.
                     player->LastTimeRequestFragment = clock->ServerDateSkewed();
                 }
             }
             if (IGuildBadges::Current != nullptr) IGuildBadges::Current->RemoveGuildBadge(RequestFragmentBadge);
             Analytics::CVAnalytics::CustomEvent(Analytics::CVAnalyticsCustomEvents::GuildEvent, "FragmentRequest",
                                                 "Sent", Analytics::CVAnalyticsEventType::Design, true);
             const auto config = Util::Alias::Get<Configuration::GuildConfigurationAsset>();
             // An older cooldown would otherwise bring the badge back too early, in the middle of
             // the new one.
             if (_cooldown.IsRunning()) StopCoroutine(_cooldown);
             // Without the configuration the wait is 0 seconds and the badge comes back at once.
             _cooldown = StartCoroutine(RequestCooldown(config ? static_cast<float>(config->GuildCooldownRequest) : 0.0f));
             if (callback) callback();
         }},
        {this, [this](BusinessErrors) { End(Pending::FragmentRequest); }}, true);
}

void GuildManager::ScheduleFragmentRequestBadge() {
    // A cooldown already running (a request just made) brings the badge back itself.
    if (_cooldown.IsRunning()) return;
    const auto config = Util::Alias::Get<Configuration::GuildConfigurationAsset>();
    // Starts from the whole cooldown; it stays whole when there is no player or no clock to tell
    // how much has passed.
    double remaining = config ? static_cast<double>(config->GuildCooldownRequest) : 0.0;
    const Players::Player* player = CurrentPlayer();
    auto* clock = Util::Alias::Manager<Util::IServerClock>().Get();
    if (player != nullptr && clock != nullptr) {
        // For a cooldown of 3600 seconds and a request made 1000 seconds ago, 2600 remain. After
        // 5000 seconds the result is -1400, which the next step turns into 0, so the badge is due
        // immediately.
        remaining -= (clock->ServerDateSkewed() - player->LastTimeRequestFragment).TotalSeconds();
    }
    _cooldown = StartCoroutine(RequestCooldown(remaining > 0.0 ? static_cast<float>(remaining) : 0.0f));
}

Platform::Task GuildManager::RequestCooldown(float seconds) {
    // With 0 seconds the coroutine does not yield and goes straight on to add the badge.
    if (seconds > 0.0f) co_yield Platform::WaitForSeconds{seconds};
    if (IGuildBadges::Current != nullptr) IGuildBadges::Current->AddGuildBadge(RequestFragmentBadge);
}

void GuildManager::StartPlayGuildRaid(int levelId, int equippedPotionId, const std::vector<int>& powerUpIds, int luckyCharmSpent,
                                      std::function<void()> started) {
    Players::Player* player = CurrentPlayer();
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // Without a guild or a boss nothing is sent and started does not run; only the log tells.
    if (!Guild || !Guild->Id || boss == nullptr) {
        Platform::Debug::LogError("GuildManager: no guild or boss to start the guild raid level " + std::to_string(levelId));
        return;
    }
    // Copied now because Guild may be gone or replaced by the time the answer arrives.
    const std::string guildId = *Guild->Id;
    GuildService::Instance()->StartPlayGuildRaid(
        guildId, player->Id, boss->Id, equippedPotionId, levelId, powerUpIds, luckyCharmSpent,
        {this,
         [this, guildId, luckyCharmSpent, started = std::move(started)] {
             // The level is reported to the guild it was started for, even when that guild goes meanwhile.
             _raidGuildId = guildId;
             Players::Player* current = CurrentPlayer();
             if (Players::Player::Boss* played = current != nullptr ? current->CurrentBoss() : nullptr) {
                 // The charms are deducted only when the server has agreed, and from the boss
                 // current at that moment: 5 held and 2 spent leave 3.
                 played->SetLuckyCharm(played->LuckyCharm() - luckyCharmSpent);
             }
             if (started) started();
         }},
        nullptr, true);
}

void GuildManager::FinishPlayGuildRaid(std::function<void(const std::shared_ptr<POCO::RewardInfo>&)> callback) {
    // A guild dropped during the level (a kick) still has the level reported to the guild it was
    // played for; nothing is set up again for it.
    std::optional<std::string> guildId = Guild && Guild->Id ? Guild->Id : _raidGuildId;
    Players::Player* player = CurrentPlayer();
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    // The held guild is preferred and the one remembered for the raid is the fallback. If neither
    // is known, or the boss or level is missing, there is nothing to report and the callback does
    // not run.
    if (!guildId || boss == nullptr || level == nullptr) {
        Platform::Debug::LogError("GuildManager: no guild, boss or level to report the guild raid level for");
        return;
    }
    std::vector<std::int32_t> conditions;
    // The instance is asked for only if there is one; a level without a condition manager reports
    // an empty list.
    if (Gameplay::Level::LevelConditionManager::HasInstance()) {
        for (const auto& condition : Gameplay::Level::LevelConditionManager::Instance()->CompletedLevelConditions) {
            if (condition) conditions.push_back(condition->Id);
        }
    }
    GuildService::Instance()->FinishPlayGuildRaid(
        *guildId, player->Id, boss->Id, 0, level->Id, Level::LevelManager::CollectedBoosters(),
        Gameplay::Unit::UnitRegister::EnemiesKilledByPlayerCount(), boss->UsedPotions, conditions,
        {this,
         [this, callback = std::move(callback)](const std::shared_ptr<POCO::RewardInfo>& reward) {
             Players::Player* current = CurrentPlayer();
             if (reward && current != nullptr) {
                 // A player may have no skill record before a first contribution, so one is
                 // created to add to.
                 if (!current->GuildSkillData) current->GuildSkillData = std::make_shared<POCO::Player::GuildSkillDataModel>();
                 auto& data = *current->GuildSkillData;
                 // Skill points and raid points go to different totals: a reward of 2 skill points
                 // and 30 raid points adds 2 to both point fields and 30 to both trophy fields.
                 // The guild's own raid total is raised in ProcessRewardInfo.
                 data.CurrentPoints += reward->GuildSkillPoints;
                 data.PointsGainedThisWeek += reward->GuildSkillPoints;
                 data.TrophiesCurrentContribuition += reward->GuildRaidPoints;
                 data.TrophiesLifeTimeContribuition += reward->GuildRaidPoints;
             }
             // Runs on each answer, even one without a reward. The callback may then receive null,
             // which ProcessRewardInfo accepts.
             if (RaidParticipated != nullptr) RaidParticipated();
             if (callback) callback(reward);
         }},
        nullptr, false);
}

void GuildManager::ProcessRewardInfo(std::shared_ptr<POCO::RewardInfo> rewardInfo, std::function<void()> callback) {
    Players::PlayerHandler* handler = _handler.Get();
    if (handler == nullptr) handler = Players::PlayerHandler::Instance();
    // With nothing to process the callback still runs, so a caller waiting for it goes on.
    if (handler == nullptr || !rewardInfo) {
        if (callback) callback();
        return;
    }
    const Platform::ObjectRef<GuildManager> self(this);
    // Read before rewardInfo is moved into the call below, after which it may no longer be used.
    const int points = rewardInfo->GuildRaidPoints;
    handler->ProcessRewardInfos(std::move(rewardInfo), "Guild Level - Complete", true, [self, points, callback] {
        GuildManager* manager = self.Get();
        // The guild may have gone while the reward was applied: nothing is added to a guild that is not
        // the player's any more.
        if (manager != nullptr && manager->Guild) {
            GuildModel& guild = *manager->Guild;
            guild.CurrentRaidPoints += points;
            const std::string id = manager->PlayerId();
            // Needs no test, because SetupGuild makes sure that the list exists.
            auto& members = *guild.Members;
            auto it = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m && m->PlayerId == id; });
            // A player missing from the held list gets an entry with only the id, so that the
            // contribution has somewhere to go.
            if (it == members.end()) {
                auto member = std::make_shared<POCO::Guild::GuildMemberModel>();
                member->PlayerId = id;
                members.push_back(member);
                // Adding to the vector can move its storage and invalidate the iterator, so it is
                // taken again.
                it = members.end() - 1;
            }
            (*it)->CurrentGuildRaidContribution += points;
        }
        // Outside the guild test, so the caller hears back even if the manager or the guild has
        // gone.
        if (callback) callback();
    });
}

// Fetches only what came after _messagesTime and appends it, whereas RetrieveMessages reads from 0
// and replaces the list.
void GuildManager::MessageReceived() {
    if (!Guild || !Guild->Id) return;
    GuildService::Instance()->RetrieveGuildMessages(
        PlayerId(), *Guild->Id, _messagesTime,
        {this,
         [this](const std::shared_ptr<POCO::Guild::ChatMessageModelList>& answer) {
             // The server's own time becomes the starting point of the next reading, so the device
             // clock plays no part.
             if (answer) _messagesTime = answer->ServerTime;
             const int count = answer ? static_cast<int>(answer->MessageCount()) : 0;
             if (answer && answer->Messages && !answer->Messages->empty()) TakeMessages(answer->Messages, false);
             // With 4 unseen messages, an answer with 3 more makes 7. While the chat is shown they
             // count as read and the number stays.
             if (count > 0 && !_chatVisible) SetUnseenChatQuantity(_unseenChatQuantity + count);
         }},
        [](BusinessErrors) {}, false);
}

void GuildManager::RetrieveMessages() {
    if (!Guild || !Guild->Id) return;
    GuildService::Instance()->RetrieveGuildMessages(
        PlayerId(), *Guild->Id, 0,
        {this,
         [this](const std::shared_ptr<POCO::Guild::ChatMessageModelList>& answer) {
             if (!answer) return;
             _messagesTime = answer->ServerTime;
             // Replaces the list even when the answer holds no messages, so an emptied chat is
             // shown as empty. The unseen count is left alone.
             TakeMessages(answer->Messages, true);
         }},
        [](BusinessErrors) {}, false);
}

// Expects received messages in order from old to new, since they are added at the end and trimmed
// from the front.
void GuildManager::TakeMessages(const Wire::List<std::shared_ptr<POCO::Guild::ChatMessageModel>>& received, bool replace) {
    if (replace) Messages.clear();
    if (received) {
        for (const auto& message : *received) {
            if (message) Messages.push_back(message);
        }
    }
    // Only the latest are kept, however many the answer brought.
    const auto kept = static_cast<std::size_t>(MaxMessages());
    // With a limit of 100, 98 kept messages and 5 new ones make 103, and the first 3 are erased.
    if (Messages.size() > kept) Messages.erase(Messages.begin(), Messages.end() - static_cast<std::ptrdiff_t>(kept));
    // Fires even if nothing was added, as a replacement may have emptied the list.
    OnMessagesChanged.Call();
}

void GuildManager::RetrieveFragmentRequests() {
    if (!Guild || !Guild->Id) return;
    // Decided when the request is sent and captured by the callback, because the flag is raised
    // right away and would no longer tell the first reading apart.
    const bool first = !_requestsRead;
    _requestsRead = true;
    GuildService::Instance()->RetrieveFragmentRequest(
        PlayerId(), *Guild->Id, 0,
        {this,
         [this, first](const std::shared_ptr<POCO::Guild::FragmentRequestModelList>& answer) {
             if (!answer) return;
             std::vector<std::shared_ptr<POCO::Guild::FragmentRequestModel>> received;
             const auto kept = static_cast<std::size_t>(MaxFragmentRequests());
             if (answer->FragmentRequests) {
                 for (const auto& request : *answer->FragmentRequests) {
                     // Only the first entries up to the limit are kept; null ones take no place.
                     if (request && received.size() < kept) received.push_back(request);
                 }
             }
             // A request another member made since the last reading carries its asker's badge until
             // the player gives to it; the first reading finds nothing new.
             const std::string self = PlayerId();
             for (const auto& request : received) {
                 if (first || !request->PlayerId || *request->PlayerId == self || IGuildBadges::Current == nullptr) continue;
                 // Known means the same player asking for the same fragment, so a member who now
                 // asks for a different one gets a badge again.
                 const bool known = std::any_of(FragmentRequests.begin(), FragmentRequests.end(), [&](const auto& listed) {
                     return listed && listed->PlayerId == request->PlayerId && listed->FragmentId == request->FragmentId;
                 });
                 if (!known) IGuildBadges::Current->AddGuildBadge(*request->PlayerId);
             }
             // Must follow the loop, which compares the answer with the previous list.
             FragmentRequests = std::move(received);
             OnFragmentRequestsChanged.Call();
         }},
        [](BusinessErrors) {}, false);
}

// One request for each place in the guild. A missing or zero setting falls back on 30, so the
// result is always positive and can be cast to an unsigned size.
int GuildManager::MaxFragmentRequests() const {
    const auto config = Util::Alias::Get<Configuration::GuildConfigurationAsset>();
    return config && config->GuildMaxMembers > 0 ? config->GuildMaxMembers : DefaultGuildRoom;
}

// Falls back on 100 when the setting is missing or not positive, for otherwise TakeMessages would
// discard the whole chat.
int GuildManager::MaxMessages() const {
    const auto config = Util::Alias::Get<Configuration::GuildConfigurationAsset>();
    return config && config->GuildMaxMessageToSave > 0 ? config->GuildMaxMessageToSave : DefaultKeptMessages;
}

// Goes through SetupGuild, so the record is replaced as a whole and OnJoinGuild fires again.
void GuildManager::RefreshGuild() {
    if (Guild && Guild->Id) RetrieveOwnGuild(*Guild->Id);
}

void GuildManager::FragmentRequestReceived() {
    RefreshGuild();
    // Until the requests have been read once, the news does not fetch them; opening the guild
    // screen makes that first reading.
    if (_requestsRead) RetrieveFragmentRequests();
}
void GuildManager::MessageOfTheDayReceived() { RefreshGuild(); }
void GuildManager::GuildRaidChange() { RefreshGuild(); }

// The news does not say which guild was entered, so the membership is asked for first and the
// guild is then fetched by its id. An answer without a guild changes nothing.
void GuildManager::GuildEntrance() {
    const std::string id = PlayerId();
    if (id.empty()) return;
    Assets::Scripts::Service::PlayerService::Instance()->RetrieveGuildById(
        id,
        {this,
         [this](const std::shared_ptr<POCO::Guild::PlayerGuildModel>& membership) {
             if (membership && membership->GuildId && !membership->GuildId->empty()) {
                 RetrieveOwnGuild(*membership->GuildId);
             }
         }},
        false);
}

void GuildManager::PlayerRequestChange() {
    if (!Guild || !Guild->Id) return;
    // Raised before the answer arrives; GuildMainPanel lowers it when it opens.
    GuildMainPanel::UpdateRequest = true;
    GuildService::Instance()->RetrievePlayerRequests(
        PlayerId(), *Guild->Id,
        {this,
         [this](const std::shared_ptr<POCO::Guild::PlayerRequestToGuildModelList>& answer) {
             // The guild may have been dropped since the request was sent, and the lines below
             // dereference it.
             if (!Guild) return;
             std::vector<std::shared_ptr<PlayerRequestToGuildModel>> received;
             if (answer && answer->Requests) {
                 for (const auto& r : *answer->Requests) {
                     if (r) received.push_back(r);
                 }
             }
             // The old list is moved out and the new one put in before any event fires, so
             // handlers that redraw see the final state. The loops then use only these local
             // lists, which stay valid even if a handler drops the guild.
             std::vector<std::shared_ptr<PlayerRequestToGuildModel>> known = std::move(*Guild->PlayersRequests);
             Guild->PlayersRequests.emplace(received);
             for (const auto& old : known) {
                 const bool kept = std::any_of(received.begin(), received.end(), [&](const auto& r) { return SamePlayer(r, old); });
                 // With A and B known and B and C received, this fires for A, the loop below fires
                 // for C, and B causes no event. An empty or missing answer removes all the known
                 // ones.
                 if (!kept && old) OnPlayerRequestRemoved.Call(old);
             }
             for (const auto& added : received) {
                 const bool wasKnown = std::any_of(known.begin(), known.end(), [&](const auto& r) { return SamePlayer(r, added); });
                 if (!wasKnown) OnPlayerRequestAdd.Call(added);
             }
         }},
        [](BusinessErrors) {}, false);
}

// Invitations take up places in MembersAndInvites, so an outdated list would make IsFull answer
// wrongly.
void GuildManager::InviteToPlayerChange() {
    if (!Guild || !Guild->Id) return;
    GuildService::Instance()->RetrieveGuildInvites(
        PlayerId(), *Guild->Id,
        {this,
         [this](const std::shared_ptr<POCO::Guild::GuildInviteToPlayerModelList>& answer) {
             if (!Guild) return;
             // Replaced as a whole, so an answer without invitations leaves an empty but present
             // list, as MembersAndInvites and SetupGuild's rule expect. No event is fired for this
             // change.
             Guild->InvitesToPlayers.emplace();
             if (answer && answer->Invites) {
                 for (const auto& invite : *answer->Invites) {
                     if (invite) Guild->InvitesToPlayers->push_back(invite);
                 }
             }
         }},
        [](BusinessErrors) {}, false);
}

}  // namespace Corvane::Guild
