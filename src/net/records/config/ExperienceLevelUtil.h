#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/records/config/ExperienceLevel.h"

namespace POCO::Experience {

// Look-ups in an experience table, whose row at position p describes level p + 1.
class ExperienceLevelUtil {
public:
    using Table = std::vector<ExperienceLevel>;

    // The level of an accumulated experience: the row whose range [Min, Max) holds it. Experience
    // at or beyond the end of the last row stays at the last row's level, so a boss at the top of
    // the table keeps its level; experience below every row (or an empty table) gives 0.
    static std::int32_t LevelOf(const Table& rows, std::int32_t experience);
    // The experience needed to leave a level (LevelExperience of its row); 0 outside the table.
    static std::int32_t ExperienceToLeave(const Table& rows, std::int32_t level);
};

}  // namespace POCO::Experience
