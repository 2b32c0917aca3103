#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace POCO::Ranking {

// The position a boss reached in the last ranking of one level.
struct LevelRankingPosition {
    std::int32_t LevelId = 0;
    std::int32_t Position = 0;

    static constexpr auto WireKeys = Wire::Keys<LevelRankingPosition>(
        Wire::Key<0>(&LevelRankingPosition::LevelId, "LevelId"),
        Wire::Key<1>(&LevelRankingPosition::Position, "Position"));
};

using LevelRankingPositionFormatter = Wire::Formatter<LevelRankingPosition>;

}  // namespace POCO::Ranking
