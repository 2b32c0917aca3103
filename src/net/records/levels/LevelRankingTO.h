#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Ranking {

// A level ranking ("retrieve_ranking", "retrieve_full_ranking", "clear_ranking_notification").
// The level comes first.
struct LevelRankingTO {
    std::int32_t LevelId = 0;
    Wire::Text PlayerId;
    std::int32_t BossId = 0;

    static constexpr auto WireKeys = Wire::Keys<LevelRankingTO>(
        Wire::Key<0>(&LevelRankingTO::LevelId, "LevelId"),
        Wire::Key<1>(&LevelRankingTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&LevelRankingTO::BossId, "BossId"));
};

using LevelRankingTOFormatter = Wire::Formatter<LevelRankingTO>;

}  // namespace TO::Ranking
