/*
 * Polls the news service for the loaded player on a repeating heartbeat and turns the flags of
 * each answer into events that other code listens to. StartHeartBeatNews runs the loop, ForceCall
 * polls at once and restarts it, and a maintenance stops it. The time of the last answer is kept
 * per player and sent with the next poll, so an answer must pass through TreatNewsAnswer before
 * TreatNews raises its events.
 */
#include "social/news/NewsHandler.h"

#include <algorithm>

#include "app/GameManager.h"
#include "core/registry/Alias.h"
#include "core/registry/ComponentEventUtil.h"
#include "core/registry/IServerClock.h"
#include "net/records/social/NewsPollTime.h"
#include "net/service/NewsService.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "social/notifications/NotificationManager.h"

namespace Corvane::Social {

namespace {
App::GameManager* FindGameManager() { return Platform::Object::FindObjectOfType<App::GameManager>(); }
}  // namespace

// An empty id means that no player is loaded; callers test for that instead of a null.
std::string NewsHandler::LoadedPlayerId() {
    auto* handler = Players::PlayerHandler::Instance();
    return handler != nullptr && handler->Player != nullptr ? handler->Player->Id : std::string();
}

void NewsHandler::Setup() {
    // Once a run, however often it is called: after a maintenance it stays unregistered.
    auto* manager = FindGameManager();
    // A missing manager leaves _setUp false, so a later call can still register.
    if (manager == nullptr || _setUp) return;
    _setUp = true;
    manager->OnServerOnMainantence.Register(&NewsHandler::OnServerOnMainantence);
}

void NewsHandler::OnServerOnMainantence() {
    if (auto* manager = FindGameManager()) manager->OnServerOnMainantence.Unregister(&NewsHandler::OnServerOnMainantence);
    Stop();
}

// Replaces a running heartbeat, so two loops never poll side by side. The cooldown is raised to
// MinimumCoolDown if lower, and since is kept for ForceCall to start the loop again with.
void NewsHandler::StartHeartBeatNews(float cooldown, float initialDelay, const Platform::DateTime& since) {
    _coolDownNewsCall = std::max(cooldown, MinimumCoolDown);
    _heartbeatSince = since;
    Stop();
    _heartbeat = Util::ComponentEventUtil::Execute(HeartBeat(initialDelay, since));
}

void NewsHandler::Stop() {
    if (!_heartbeat.IsNone()) Util::ComponentEventUtil::Stop(_heartbeat);
}

// Stop keeps the handle, so a handle alone doesn't prove that the loop still runs.
bool NewsHandler::Running() { return !_heartbeat.IsNone() && _heartbeat.IsRunning(); }

// Without a loaded player this only stops the heartbeat.
void NewsHandler::ForceCall() {
    Stop();
    if (LoadedPlayerId().empty()) return;
    Poll();
    // The stored cooldown is 0 after a Reset, hence the minimum again. The interval is also the
    // initial delay: with 30, one poll goes out now and the loop's first follows 30 seconds later,
    // not right behind this one.
    const float interval = std::max(_coolDownNewsCall, MinimumCoolDown);
    StartHeartBeatNews(interval, interval, _heartbeatSince);
}

// The pointer leads into _lastTimeRetrieves, so it must not be kept across a Reset, which clears
// the map.
const Platform::DateTime* NewsHandler::LastTimeRetrieved(const std::string& playerId) {
    auto it = _lastTimeRetrieves.find(playerId);
    return it != _lastTimeRetrieves.end() ? &it->second : nullptr;
}

void NewsHandler::Poll() {
    const std::string id = LoadedPlayerId();
    // Without a loaded player there is nobody to ask news for; the heartbeat waits on.
    if (id.empty()) return;
    auto* service = Assets::Scripts::Service::NewsService::Instance();
    if (service == nullptr) return;
    // A player never polled asks for everything.
    const Platform::DateTime* since = LastTimeRetrieved(id);
    // The error callback does nothing: the stored time stays as it was, and the loop simply polls
    // again after its cooldown.
    service->RetrieveById(id, since != nullptr ? *since : Platform::DateTime(), &NewsHandler::TreatNewsAnswer, false,
                          [](Network::Service::BusinessErrors) {});
}

Platform::Task NewsHandler::HeartBeat(float waitTime, Platform::DateTime since) {
    // A delay of 0 skips the yield, so the first poll doesn't wait.
    if (waitTime != 0.0f) co_yield Platform::WaitForSeconds{waitTime};
    _lastTimeRetrieves[LoadedPlayerId()] = since;
    while (true) {
        Poll();
        // Read anew on every turn, so the wait follows the current cooldown.
        co_yield Platform::WaitForSeconds{std::max(_coolDownNewsCall, MinimumCoolDown)};
    }
}

void NewsHandler::TreatNewsAnswer(const std::shared_ptr<POCO::Misc::IntReturnPackage>& answer) {
    const std::string id = LoadedPlayerId();
    Platform::DateTime now;
    if (auto* clock = Util::Alias::Manager<Util::IServerClock>().Get()) now = clock->ServerDateSkewed();
    // Stored before the events are raised, so a listener that polls again already uses the new
    // time. A null answer still moves the time to now and counts as no flags.
    _lastTimeRetrieves[id] = answer != nullptr ? POCO::NewsPollTime::After(now, *answer) : now;
    TreatNews(answer != nullptr ? answer->Result : 0);
}

void NewsHandler::TreatNews(int flags) {
    // Every bit of the mask must be set: a mask of 6 doesn't match flags of 2. The friend test
    // below instead accepts either of its two flags.
    const auto has = [flags](int mask) { return (flags & mask) == mask; };
    if ((flags & (FriendRequest | FriendChange)) != 0) {
        if ((flags & FriendRequest) != 0) {
            auto* notifications = Notifications::NotificationManager::Instance();
            // One friends notification is enough, so repeated requests don't stack up.
            if (notifications != nullptr && !notifications->HasNotification(Notifications::Menu::Friends)) {
                notifications->AddNotificationByMenu(Notifications::Menu::Friends, 0.0f);
            }
        }
        // Raised once even when both friend flags are set.
        FriendsNews.Call();
    }
    if (has(GuildMessageFlag)) GuildMessage.Call();
    if (has(GuildFragmentRequestFlag)) GuildFragmentRequest.Call();
    if (has(GuildMessageOfTheDayFlag)) GuildMessageOfTheDay.Call();
    if (has(GuildKickedFlag)) GuildKicked.Call();
    if (has(GuildEntranceFlag)) GuildEntrance.Call();
    if (has(GuildPlayerRequestFlag)) GuildPlayerRequest.Call();
    if (has(PlayerRequestToGuildFlag)) PlayerRequestToGuild.Call();
    if (has(GuildInviteUpdatedGuildFlag)) GuildInviteUpdatedGuild.Call();
    if (has(GuildInviteUpdatedPlayerFlag)) GuildInviteUpdatedPlayer.Call();
    if (has(GuildRaidChangeFlag)) GuildRaidChange.Call();
    if (has(MaintenanceFlag)) OnMaintenanceHappened.Call();
}

// Returns to the state before Setup. Unregistering goes with clearing _setUp, as the next Setup
// registers the maintenance callback again.
void NewsHandler::Reset() {
    Stop();
    if (auto* manager = FindGameManager()) manager->OnServerOnMainantence.Unregister(&NewsHandler::OnServerOnMainantence);
    _heartbeat = Platform::TaskHandle();
    _setUp = false;
    _coolDownNewsCall = 0.0f;
    _heartbeatSince = Platform::DateTime();
    _lastTimeRetrieves.clear();
}

}  // namespace Corvane::Social
