/*
 * Works out the next weekly point and resets trophies on a guild change.
 */
#include "net/records/config/GuildSkillUtil.h"

#include <algorithm>

namespace POCO::Player {

std::optional<std::int32_t> GuildSkillUtil::TrophiesToNextPoint(const GuildSkillDataModel& data,
                                                                const std::vector<std::int32_t>& weeklyThresholds) {
    // Clamped before the cast, since a negative count would become a huge index.
    const std::size_t from = static_cast<std::size_t>(std::max<std::int32_t>(data.PointsGainedThisWeek, 0));
    for (std::size_t i = from; i < weeklyThresholds.size(); ++i) {
        if (weeklyThresholds[i] > data.TrophiesCurrentContribuition) {
            // Thresholds 10, 30, 60 with 1 point and 12 trophies give 30 - 12 = 18. The 64-bit
            // subtraction avoids overflow on negative trophies.
            return static_cast<std::int32_t>(static_cast<std::int64_t>(weeklyThresholds[i]) -
                                             data.TrophiesCurrentContribuition);
        }
    }
    return std::nullopt;
}

void GuildSkillUtil::ApplyGuildChange(GuildSkillDataModel& data, const std::string& guildId) {
    // Repeated calls for the same guild keep its trophies.
    if (data.LastGuildId == guildId) {
        return;
    }
    data.LastGuildId = guildId;
    data.TrophiesCurrentContribuition = 0;
    data.TrophiesLifeTimeContribuition = 0;
}

}  // namespace POCO::Player
