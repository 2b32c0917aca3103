/*
 * Turns accumulated experience into a level and a level into its cost, by row position.
 */
#include "net/records/config/ExperienceLevelUtil.h"

namespace POCO::Experience {

std::int32_t ExperienceLevelUtil::LevelOf(const Table& rows, std::int32_t experience) {
    for (std::size_t p = 0; p < rows.size(); ++p) {
        if (rows[p].MinAccumulatedExperience <= experience && experience < rows[p].MaxAccumulatedExperience) {
            // With ranges [0,100) and [100,250), 100 misses row 0, matches p = 1 and gives level
            // 2.
            return static_cast<std::int32_t>(p + 1);
        }
    }
    return 0;
}

std::int32_t ExperienceLevelUtil::ExperienceToLeave(const Table& rows, std::int32_t level) {
    // Level 0 would otherwise index row -1.
    if (level < 1 || static_cast<std::size_t>(level) > rows.size()) {
        return 0;
    }
    return rows[static_cast<std::size_t>(level - 1)].LevelExperience;
}

}  // namespace POCO::Experience
