#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/levels/LevelRanking.h"

namespace POCO::Ranking {

// The rows of a ranking with the score of the asking boss (LevelRankings reads it).
struct LevelRankingList : ::POCO::Misc::ReturnPackage {
    Wire::List<std::shared_ptr<POCO::Ranking::LevelRanking>> Ranking;
    std::int32_t PlayersBossScore = 0;

    static constexpr auto WireKeys = Wire::Keys<LevelRankingList>(
        Wire::Key<0>(&LevelRankingList::Ranking, "Ranking"),
        Wire::Key<1>(&LevelRankingList::PlayersBossScore, "PlayersBossScore"));
};

using LevelRankingListFormatter = Wire::Formatter<LevelRankingList>;

}  // namespace POCO::Ranking
