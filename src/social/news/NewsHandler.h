#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/collections/Callback.h"
#include "net/records/base/IntReturnPackage.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/time/DateTime.h"

namespace Corvane::Social {

// The news poll: at a steady interval it asks the server what happened for the loaded player since
// the last answer, and turns the answer's flags into events (and, for friend requests, the Friends
// badge). State lives for the run; the heartbeat is a task of the run's hidden task host, so it
// outlives scene loads.
//
// Contract: at most one heartbeat runs; every start replaces it. Each heartbeat's first poll asks
// since the time its starter names, the earliest time by default; a forced poll's restart keeps the
// running heartbeat's. A screen that has just loaded what the news would tell names the time of
// that load: asking since the earliest time again would report what it already shows and make it
// load again at every heartbeat. An interval below MinimumCoolDown is raised to it, so a
// configuration of 0 cannot poll every frame. Answers arrive in later frames, possibly after the
// next poll went out.
class NewsHandler {
public:
    static constexpr float MinimumCoolDown = 1.0f;

    // The answer's flag bits.
    enum Flag : int {
        FriendRequest = 0x1,
        FriendChange = 0x2,
        GuildPlayerRequestFlag = 0x4,
        GuildMessageFlag = 0x8,
        GuildFragmentRequestFlag = 0x10,
        GuildMessageOfTheDayFlag = 0x20,
        GuildKickedFlag = 0x100,
        GuildEntranceFlag = 0x400,
        GuildInviteUpdatedPlayerFlag = 0x800,
        GuildInviteUpdatedGuildFlag = 0x1000,
        PlayerRequestToGuildFlag = 0x2000,
        GuildRaidChangeFlag = 0x4000,
        MaintenanceFlag = 0x8000,
    };

    static inline Callback<> GuildEntrance{1, false};
    static inline Callback<> GuildPlayerRequest{1, false};
    static inline Callback<> PlayerRequestToGuild{1, false};
    static inline Callback<> GuildInviteUpdatedGuild{1, false};
    static inline Callback<> GuildInviteUpdatedPlayer{1, false};
    static inline Callback<> FriendsNews{1, false};
    static inline Callback<> GuildMessage{1, false};
    static inline Callback<> GuildMessageOfTheDay{1, false};
    static inline Callback<> GuildFragmentRequest{1, false};
    static inline Callback<> GuildKicked{1, false};
    static inline Callback<> GuildRaidChange{1, false};
    static inline Callback<> OnMaintenanceHappened{1, false};

    // Registers the maintenance handler on the game manager found in the scene, once a run.
    static void Setup();
    static void StartHeartBeatNews(float cooldown, float initialDelay, const Platform::DateTime& since = Platform::DateTime());
    static void Stop();
    // Polls at once since the last answered time (the earliest time when none is stored yet) and
    // restarts the heartbeat one interval later; without a loaded player, only stops it.
    static void ForceCall();
    static float CoolDownNewsCall() { return _coolDownNewsCall; }
    static bool Running();

    // The time the next poll of a player asks since; none when nothing is stored for it.
    static const Platform::DateTime* LastTimeRetrieved(const std::string& playerId);
    static void TreatNews(int flags);
    // Forgets the run's state (times, interval, heartbeat, maintenance registration); events keep
    // their subscribers.
    static void Reset();

private:
    static void OnServerOnMainantence();
    static void Poll();
    static void TreatNewsAnswer(const std::shared_ptr<POCO::Misc::IntReturnPackage>& answer);
    static Platform::Task HeartBeat(float waitTime, Platform::DateTime since);
    static std::string LoadedPlayerId();

    static inline Platform::TaskHandle _heartbeat;
    static inline float _coolDownNewsCall = 0.0f;
    static inline Platform::DateTime _heartbeatSince;
    static inline bool _setUp = false;
    static inline std::unordered_map<std::string, Platform::DateTime> _lastTimeRetrieves;
};

}  // namespace Corvane::Social
