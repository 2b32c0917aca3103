/*
 * Keeps the list of playthroughs on offer and the current one among them.
 * SetupAvailablePlaythroughs builds the list from the time windows, the unlock rules and the
 * presentation entries; look-ups and the watcher then read that list, which passing time alone
 * does not refresh. ChangePlaythrough picks the current one, stores its index and notifies the
 * listeners. Configure has to supply the data before anything can be offered, and Release drops
 * data, listeners and watcher together.
 */
#include "player/helpers/PlaythroughClientUtil.h"

#include <algorithm>

#include "core/registry/ComponentEventUtil.h"
#include "core/registry/LocalPrefsUtils.h"
#include "core/util/TimeUtil.h"
#include "net/NetworkConfiguration.h"
#include "net/service/RequestHandler.h"
#include "player/handler/PlayerHandler.h"
#include "platform/log/LogSink.h"
#include "player/helpers/PlaythroughUtil.h"

namespace Corvane::Players {
namespace {

Player::Boss* CurrentBoss() {
    Player* player = PlayerHandler::CurrentPlayer();
    return player != nullptr ? player->CurrentBoss() : nullptr;
}

bool Completed(int levelId) {
    const Player* player = PlayerHandler::CurrentPlayer();
    return player != nullptr &&
           std::find(player->Progression.begin(), player->Progression.end(), levelId) != player->Progression.end();
}

bool HasIndex(const PlaythroughClientUtil::PlaythroughList& list, int index) {
    return std::any_of(list.begin(), list.end(), [index](const Playthrough& p) { return p.Index == index; });
}

}  // namespace

void PlaythroughClientUtil::Configure(const PlaythroughConfigurationAsset* asset) {
    if (asset != nullptr) {
        PlaythroughInfo = asset->PlaythroughInfo;
        Playthroughs = asset->Playthroughs;
    } else {
        // The registry has already reported why the asset is missing; what was set stays.
        Platform::Debug::LogWarning("PlaythroughClientUtil: no playthrough configuration; the playthroughs stay as they are");
    }
    // The rebuild runs even without an asset, because the clock and the player's unlocks may have
    // moved on since the last one.
    SetupAvailablePlaythroughs();
}

const PlaythroughClientUtil::PlaythroughList& PlaythroughClientUtil::SetupAvailablePlaythroughs() {
    PlaythroughList available;
    for (const auto& config : PlaythroughUtil::GetAvailablePlaythroughs(PlaythroughInfo.get(), Utils::TimeUtil::ServerNow())) {
        if (!IsUnlockedPlaythrough(config->Index)) continue;
        const auto it = std::find_if(Playthroughs.begin(), Playthroughs.end(),
                                     [&](const Playthrough& p) { return p.Index == config->Index; });
        // A playthrough that is open and unlocked but has no presentation entry is left out, as
        // there would be nothing to show for it.
        if (it != Playthroughs.end()) available.push_back(*it);
    }
    // Replacing the list invalidates pointers that GetPlaythrough gave out earlier; fetch them
    // again after a rebuild.
    _available = std::move(available);
    return _available;
}

const Playthrough* PlaythroughClientUtil::GetPlaythrough(int index) {
    const auto it = std::find_if(_available.begin(), _available.end(), [index](const Playthrough& p) { return p.Index == index; });
    return it != _available.end() ? &*it : nullptr;
}

// Searches the whole configuration, whether or not the playthrough is open or unlocked, unlike
// GetPlaythrough. The result belongs to PlaythroughInfo and must not outlive it.
const POCO::Playthrough::PlaythroughConfig* PlaythroughClientUtil::GetConfig(int index) {
    if (!PlaythroughInfo || !PlaythroughInfo->PlaythroughConfigs) return nullptr;
    for (const auto& config : *PlaythroughInfo->PlaythroughConfigs) {
        if (config && config->Index == index) return config.get();
    }
    return nullptr;
}

bool PlaythroughClientUtil::IsUnlockedPlaythrough(int index) {
    const Player::Boss* boss = CurrentBoss();
    const bool ranked = boss != nullptr && boss->Rank > 0;
    // Playthrough 1 opens once level 46 is in the player's Progression; 8 needs both a boss rank
    // above 0 and level 2046. Indexes without a case, such as 3, follow the tutorial hook and stay
    // locked while it is not installed.
    switch (index) {
    case 0: return true;
    case 1: return Completed(46);
    case 2: return false;
    case 7: return ranked;
    case 8: return ranked && Completed(2046);
    default: return PlaythroughTutorialPlayed != nullptr && PlaythroughTutorialPlayed();
    }
}

// Asks the time windows afresh and looks at the player's own tutorial flag, not at
// IsUnlockedPlaythrough, so the answer can differ from what the offered list holds.
bool PlaythroughClientUtil::IsPlaythroughAvailable(int playthroughIndex) {
    const Player* player = PlayerHandler::CurrentPlayer();
    if (player == nullptr || !player->FinishedPlaythroughTutorial) return false;
    const auto open = PlaythroughUtil::GetAvailablePlaythroughs(PlaythroughInfo.get(), Utils::TimeUtil::ServerNow());
    return std::any_of(open.begin(), open.end(), [&](const auto& c) { return c->Index == playthroughIndex; });
}

int PlaythroughClientUtil::GetCurrentPlaythroughIndex() {
    // The restore raises OnChangePlayThroughIndex, whose listeners ask for the index again; with no
    // playthrough to restore they must read 0 instead of restoring once more, without end.
    static bool restoring = false;
    if (!_current && !restoring) {
        restoring = true;
        const int stored = Utils::LocalPrefsUtils::GetPlaythrough();
        // This also rewrites the preference: a stored 7 that is no longer offered is replaced by
        // 0. If 0 is not offered either, _current stays empty and the next call tries again.
        ChangePlaythrough(GetPlaythrough(stored) != nullptr ? stored : 0);
        restoring = false;
    }
    // Before the list holds playthrough 0 there is no current playthrough: the first one, 0, is
    // the answer rather than a read of nothing.
    return _current ? _current->Index : 0;
}

void PlaythroughClientUtil::ChangePlaythrough(int index) {
    const Playthrough* found = GetPlaythrough(index);
    // The entry is copied, so the current playthrough survives a rebuild of the list. An index
    // that is not offered leaves none current.
    _current = found != nullptr ? std::optional<Playthrough>(*found) : std::nullopt;
    // Stored before the listeners run, because one that asks for the current index while none is
    // set makes GetCurrentPlaythroughIndex read this preference.
    Utils::LocalPrefsUtils::SetPlaythrough(index);
    OnChangePlayThroughIndex.Call();
}

void PlaythroughClientUtil::SetPrechoosenLevel(std::optional<ChosenLevel> level) {
    // The level is remembered before the switch, so listeners of the change can already fetch it
    // with TryGetPreChoosenLevel.
    _preChoosenLevel = level;
    if (level) ChangePlaythrough(level->PlayThroughIndex);
}

bool PlaythroughClientUtil::TryGetPreChoosenLevel(ChosenLevel& level) {
    if (!_preChoosenLevel) return false;
    level = *_preChoosenLevel;
    return true;
}

void PlaythroughClientUtil::StartWatcher() {
    // Stopping first keeps a second start from leaving two watchers running. _lastAvailable
    // survives the stop, so a list that changed in between is reported after the restart.
    StopWatcher();
    _watcher = Util::ComponentEventUtil::Execute(WatchIncomingPlaythroughs());
}

void PlaythroughClientUtil::StopWatcher() {
    if (!_watcher.IsNone()) Util::ComponentEventUtil::Stop(_watcher);
}

Platform::Task PlaythroughClientUtil::WatchIncomingPlaythroughs() {
    while (true) {
        const PlaythroughList current = GetAvailablePlaythroughs();
        // The first round has nothing to compare with and just records the list.
        if (_lastAvailable && ArePlaythroughsDifferent(*_lastAvailable, current)) {
            const PlaythroughList previous = *_lastAvailable;
            // The new list is recorded before the listeners run, which is why they are handed a
            // copy of the old one.
            _lastAvailable = current;
            OnPlaythroughsChanged.Call(previous);
        } else {
            _lastAvailable = current;
        }
        co_yield Platform::WaitForSeconds{0.5f};
    }
}

bool PlaythroughClientUtil::ArePlaythroughsDifferent(const PlaythroughList& lastKnown, const PlaythroughList& current) {
    if (lastKnown.size() != current.size()) return true;
    // With equal sizes, one direction is enough as long as no index repeats. Order does not count:
    // 0, 1 against 1, 0 is no change, while 0, 1 against 0, 7 is one.
    return std::any_of(lastKnown.begin(), lastKnown.end(), [&](const Playthrough& p) { return !HasIndex(current, p.Index); });
}

void PlaythroughClientUtil::CompareTwoPlaythroughsAndAct(const PlaythroughList& a, const PlaythroughList& b,
                                                         const std::function<void(const Playthrough&)>& act) {
    // Acts on what a has and b lacks, so the argument order sets the meaning. With a previous list
    // 0, 1 and a current list 0, 7, passing the previous one first acts on 1, and passing it
    // second acts on 7.
    for (const Playthrough& p : a) {
        if (!HasIndex(b, p.Index) && act) act(p);
    }
}

bool PlaythroughClientUtil::CheckForHeroicPlaythrough(int index) {
    // Other indexes pass unchecked; 7 needs the same boss rank as in IsUnlockedPlaythrough, but
    // its time window is not looked at.
    if (index != 7) return true;
    const Player::Boss* boss = CurrentBoss();
    return boss != nullptr && boss->Rank >= 1;
}

Platform::DateTime PlaythroughClientUtil::GetNextMaintenanceDate() {
    const auto& network = Network::Service::RequestHandler::Configuration();
    return PlaythroughUtil::GetNextMaintenanceDate(Utils::TimeUtil::ServerNow(), network.MaintenanceDay,
                                                   network.HourOfMaintenance);
}

Platform::DateTime PlaythroughClientUtil::GetNextPlaythroughLevelTime(int timeInterval) {
    return PlaythroughUtil::GetNextPlaythroughLevelTime(timeInterval, Utils::TimeUtil::ServerNow(), GetNextMaintenanceDate());
}

Platform::DateTime PlaythroughClientUtil::GetLastPlaythroughLevelTime(int timeInterval) {
    return PlaythroughUtil::GetLastPlaythroughLevelTime(timeInterval, Utils::TimeUtil::ServerNow(), GetNextMaintenanceDate());
}

bool PlaythroughClientUtil::HasAlreadyPlayedPlaythroughLevel(int levelId, int timeInterval) {
    const Player* player = PlayerHandler::CurrentPlayer();
    // With no player loaded the level counts as not yet played.
    if (player == nullptr) return false;
    return PlaythroughUtil::HasAlreadyPlayedPlaythroughLevel(levelId, timeInterval, Utils::TimeUtil::ServerNow(),
                                                             GetNextMaintenanceDate(), player->PlayedLevels);
}

void PlaythroughClientUtil::Release() {
    // The watcher goes first, so it does not wake up on lists and listeners that are being
    // cleared.
    StopWatcher();
    _watcher = {};
    _available.clear();
    _current.reset();
    _lastAvailable.reset();
    _preChoosenLevel.reset();
    PlaythroughInfo.reset();
    Playthroughs.clear();
    // The tutorial hook is dropped as well and must be installed again before the playthroughs
    // that depend on it can unlock.
    PlaythroughTutorialPlayed = nullptr;
    OnPlaythroughsChanged.Clear();
    OnChangePlayThroughIndex.Clear();
}

}  // namespace Corvane::Players
