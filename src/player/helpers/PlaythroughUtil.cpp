/*
 * Works out which playthroughs are open and whether a timed level was already played in its
 * current slot, from the arguments alone and without reading a clock. Slots form a grid of
 * timeInterval minutes that starts one week before the next maintenance. GetNextMaintenanceDate
 * supplies that anchor, the caller passes it on, and HasAlreadyPlayedPlaythroughLevel compares the
 * last play with the slot end found from it.
 */
#include "player/helpers/PlaythroughUtil.h"

#include "net/records/config/PlaythroughWindowUtil.h"

namespace Corvane::Players {

std::vector<std::shared_ptr<PlaythroughUtil::PlaythroughConfig>> PlaythroughUtil::GetAvailablePlaythroughs(
    const POCO::Playthrough::PlaythroughInfo* info, Platform::DateTime serverTime) {
    std::vector<std::shared_ptr<PlaythroughConfig>> open;
    if (info == nullptr || !info->PlaythroughConfigs) return open;
    for (const auto& config : *info->PlaythroughConfigs) {
        // Null entries are dropped, and the window is consulted just for limited configurations,
        // so an unlimited one stays open whatever dates it carries.
        if (config && (!config->IsLimited || POCO::Playthrough::PlaythroughWindowUtil::IsAvailable(*config, serverTime))) {
            open.push_back(config);
        }
    }
    return open;
}

const PlaythroughUtil::PlayedLevel* PlaythroughUtil::GetPlayedLevel(
    int levelId, const std::vector<std::shared_ptr<PlayedLevel>>& playedLevels) {
    for (const auto& played : playedLevels) {
        if (played && played->LevelId == levelId) return played.get();
    }
    return nullptr;
}

Platform::DateTime PlaythroughUtil::GetLastTimePlayedPlaythroughLevel(const PlayedLevel* playedLevel) {
    return playedLevel != nullptr ? playedLevel->LastTimePlayed : Platform::DateTime(2000);
}

Platform::DateTime PlaythroughUtil::GetNextMaintenanceDate(Platform::DateTime serverTime,
                                                           Platform::DayOfWeek maintenanceDay, int hourOfMaintenance) {
    const Platform::DateTime today = serverTime.Date();
    Platform::DateTime day = today;
    // Seven consecutive days hold each weekday once, so the break is reached. Starting at 1 means
    // that on the maintenance day itself the match comes at k = 7, a week ahead, whatever the
    // hour.
    for (int k = 1; k <= 7; ++k) {
        day = today.AddDays(k);
        if (day.DayOfWeek() == maintenanceDay) break;
    }
    return day.AddHours(hourOfMaintenance);
}

Platform::DateTime PlaythroughUtil::GetNextPlaythroughLevelTime(int timeInterval, Platform::DateTime serverTime,
                                                                Platform::DateTime nextMaintenance) {
    // The loop below needs a positive step: with 0 it would never reach serverTime.
    if (timeInterval < 1) return serverTime;
    // With maintenance on Wednesday 08:00 and 480 minutes, a Thursday 10:00 steps from the
    // previous Wednesday 08:00 over 16:00, 00:00 and 08:00 to Thursday 16:00. A time exactly on a
    // boundary is returned itself, as the comparison is strict.
    Platform::DateTime t = nextMaintenance.AddDays(-7);
    while (t < serverTime) t = t.AddMinutes(timeInterval);
    return t;
}

Platform::DateTime PlaythroughUtil::GetLastPlaythroughLevelTime(int timeInterval, Platform::DateTime serverTime,
                                                                Platform::DateTime nextMaintenance) {
    return GetNextPlaythroughLevelTime(timeInterval, serverTime, nextMaintenance).AddMinutes(-timeInterval);
}

bool PlaythroughUtil::HasAlreadyPlayedPlaythroughLevel(int levelId, int timeInterval, Platform::DateTime serverTime,
                                                       Platform::DateTime nextMaintenance,
                                                       const std::vector<std::shared_ptr<PlayedLevel>>& playedLevels) {
    const PlayedLevel* played = GetPlayedLevel(levelId, playedLevels);
    if (played == nullptr) return false;
    const Platform::DateTime next = GetNextPlaythroughLevelTime(timeInterval, serverTime, nextMaintenance);
    // Ticks are 100 ns, hence 1e7 to a second. For a slot ending at 16:00 with 480 minutes the
    // limit is 28800 s: a play at 09:00 lies 25200 s back and counts, one at 07:00 lies 32400 s
    // back and does not, nor does one exactly at 08:00.
    const double seconds = static_cast<double>(next.Ticks() - played->LastTimePlayed.Ticks()) / 1e7;
    return seconds < static_cast<double>(timeInterval) * 60.0;
}

}  // namespace Corvane::Players
