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

    // The level of an accumulated experience: the first row whose range [Min, Max) holds it; 0 when
    // no row holds it (below the first row, at or past the last row's end, or an empty table).
    static std::int32_t LevelOf(const Table& rows, std::int32_t experience);
    // The experience needed to leave a level (LevelExperience of its row); 0 outside the table.
    static std::int32_t ExperienceToLeave(const Table& rows, std::int32_t level);
};

}  // namespace POCO::Experience
