#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/rewards/RewardInfo.h"

namespace POCO::Ranking {

// The reward of one ranking position; position 0 serves every position without its own.
struct LevelRankingReward : ::POCO::Misc::ReturnPackage {
    std::int32_t LevelId = 0;
    std::int32_t Position = 0;
    std::shared_ptr<POCO::RewardInfo> Reward;

    static constexpr auto WireKeys = Wire::Keys<LevelRankingReward>(
        Wire::Key<0>(&LevelRankingReward::LevelId, "LevelId"),
        Wire::Key<1>(&LevelRankingReward::Position, "Position"),
        Wire::Key<2>(&LevelRankingReward::Reward, "Reward"));
};

using LevelRankingRewardFormatter = Wire::Formatter<LevelRankingReward>;

}  // namespace POCO::Ranking
