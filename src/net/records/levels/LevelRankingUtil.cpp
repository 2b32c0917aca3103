/*
 * Both look-ups walk their input once from the front, skip null entries and return a shared
 * pointer to the matching element itself, so a change made through the result shows in the source
 * list too.
 */
#include "net/records/levels/LevelRankingUtil.h"

namespace POCO::Ranking {

std::shared_ptr<LevelRanking> LevelRankingUtil::OwnRow(const LevelRankingList& list, const std::string& playerId,
                                                       std::int32_t bossId) {
    if (!list.Ranking) {
        return nullptr;
    }
    for (const auto& row : *list.Ranking) {
        if (row && row->PlayerId == playerId && row->BossId == bossId) {
            return row;
        }
    }
    return nullptr;
}

std::shared_ptr<LevelRankingReward> LevelRankingUtil::RewardFor(
    const std::vector<std::shared_ptr<LevelRankingReward>>& rewards, std::int32_t position) {
    std::shared_ptr<LevelRankingReward> fallback;
    for (const auto& reward : rewards) {
        if (!reward) {
            continue;
        }
        if (reward->Position == position) {
            return reward;
        }
        if (reward->Position == 0) {
            // The loop goes on because an exact entry may still follow. With positions 0, 3, 0,
            // asking for 3 returns the second entry, while asking for 5 ends with the third, the
            // later 0 having replaced the first. Asking for 0 matches above and returns the first
            // entry.
            fallback = reward;
        }
    }
    return fallback;
}

}  // namespace POCO::Ranking
