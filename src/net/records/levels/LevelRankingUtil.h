#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/levels/LevelRanking.h"
#include "net/records/levels/LevelRankingList.h"
#include "net/records/levels/LevelRankingReward.h"

namespace POCO::Ranking {

// Look-ups in level rankings.
class LevelRankingUtil {
public:
    // The row of the asking boss: the first row, anywhere in the list, of this player and this
    // boss. A player ranks with several bosses, so the player's id alone would take another
    // boss's row. None when the boss has no row (or the list is missing).
    static std::shared_ptr<LevelRanking> OwnRow(const LevelRankingList& list, const std::string& playerId,
                                                std::int32_t bossId);
    // The reward of a position: the first entry of that position; else the last entry of
    // position 0, which serves every position without an entry of its own; else none.
    static std::shared_ptr<LevelRankingReward> RewardFor(const std::vector<std::shared_ptr<LevelRankingReward>>& rewards,
                                                         std::int32_t position);
};

}  // namespace POCO::Ranking
