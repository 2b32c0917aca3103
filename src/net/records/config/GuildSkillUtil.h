#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/records/config/GuildSkillDataModel.h"

namespace POCO::Player {

// The rules of the player's guild-skill account.
class GuildSkillUtil {
public:
    // Trophies still needed for the next guild-skill point of the week: walking the cumulative
    // weekly thresholds from position PointsGainedThisWeek on, the first one above the trophies
    // contributed this week, minus those trophies. None when no threshold is left (the week's
    // points are all earned); a negative position counts from the first threshold.
    static std::optional<std::int32_t> TrophiesToNextPoint(const GuildSkillDataModel& data,
                                                           const std::vector<std::int32_t>& weeklyThresholds);
    // Joining a guild other than the one the trophies were contributed to starts both trophy
    // contributions again for that guild; points held, spent and gained stay.
    static void ApplyGuildChange(GuildSkillDataModel& data, const std::string& guildId);
};

}  // namespace POCO::Player
