#pragma once

#include <memory>
#include <vector>

#include "net/records/config/PlaythroughInfo.h"
#include "net/records/levels/PlayedLevel.h"
#include "platform/time/DateTime.h"
#include "platform/time/DayOfWeek.h"

namespace Corvane::Players {

// The playthrough rules that take every input as an argument: which configurations are open at a
// server time, and the slots of timed levels, anchored at the weekly server maintenance (UTC).
class PlaythroughUtil {
public:
    using PlaythroughConfig = POCO::Playthrough::PlaythroughConfig;
    using PlayedLevel = POCO::Player::PlayedLevel;

    // The configurations not limited or whose window is open, in configuration order.
    static std::vector<std::shared_ptr<PlaythroughConfig>> GetAvailablePlaythroughs(
        const POCO::Playthrough::PlaythroughInfo* playthroughInfo, Platform::DateTime serverTime);
    // The first entry of the level, or null.
    static const PlayedLevel* GetPlayedLevel(int levelId, const std::vector<std::shared_ptr<PlayedLevel>>& playedLevels);
    static Platform::DateTime GetLastTimePlayedPlaythroughLevel(const PlayedLevel* playedLevel);
    // The first maintenance 1 to 7 days after the server date (never today).
    static Platform::DateTime GetNextMaintenanceDate(Platform::DateTime serverTime, Platform::DayOfWeek maintenanceDay,
                                                     int hourOfMaintenance);
    // The end of the slot that holds serverTime; serverTime for an untimed level.
    static Platform::DateTime GetNextPlaythroughLevelTime(int timeInterval, Platform::DateTime serverTime,
                                                          Platform::DateTime nextMaintenance);
    static Platform::DateTime GetLastPlaythroughLevelTime(int timeInterval, Platform::DateTime serverTime,
                                                          Platform::DateTime nextMaintenance);
    // The level was last played after the start of its current slot.
    static bool HasAlreadyPlayedPlaythroughLevel(int levelId, int timeInterval, Platform::DateTime serverTime,
                                                 Platform::DateTime nextMaintenance,
                                                 const std::vector<std::shared_ptr<PlayedLevel>>& playedLevels);
};

}  // namespace Corvane::Players
