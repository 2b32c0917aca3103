#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace POCO::Experience {

// One row of the experience table: row p is experience level p + 1 (ExperienceLevels).
struct ExperienceLevel {
    std::int32_t LevelExperience = 0;
    // Inclusive.
    std::int32_t MinAccumulatedExperience = 0;
    // Exclusive.
    std::int32_t MaxAccumulatedExperience = 0;

    static constexpr auto WireKeys = Wire::Keys<ExperienceLevel>(
        Wire::Key<0>(&ExperienceLevel::LevelExperience, "LevelExperience"),
        Wire::Key<1>(&ExperienceLevel::MinAccumulatedExperience, "MinAccumulatedExperience"),
        Wire::Key<2>(&ExperienceLevel::MaxAccumulatedExperience, "MaxAccumulatedExperience"));
};

using ExperienceLevelFormatter = Wire::Formatter<ExperienceLevel>;

}  // namespace POCO::Experience
