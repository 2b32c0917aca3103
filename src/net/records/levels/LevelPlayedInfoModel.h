/*
 * Keeps the player's last-level markers as separate integers beside an optional reward for a
 * failed level, and has a row among both the server and the request records.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/levels/FailedLevelReward.h"

namespace POCO::Player {

// The server's account of the player's latest level actions; carried. Key 0 and keys 7 to
// 45 hold nothing.
struct LevelPlayedInfoModel {
    // Zero is also the default, so a marker that was never set looks the same as one stored as 0.
    std::int32_t LastLevelOpened = 0;
    std::int32_t LastLevelCompleted = 0;
    std::int32_t LastLevelRaided = 0;
    std::int32_t LastLevelDoubleLooted = 0;
    std::int32_t LastLevelRaidedDoubleLooted = 0;
    std::int32_t LuckyCharmSpentOnOpenLevel = 0;
    // Null unless a reward was set; check it before use.
    std::shared_ptr<POCO::FailedLevelReward> FailedLevelRewards;

    // A key is a fixed number, not the place of its row: FailedLevelRewards stands seventh and has
    // key 46, so closing the gap would change its key.
    static constexpr auto WireKeys = Wire::Keys<LevelPlayedInfoModel>(
        Wire::Key<1>(&LevelPlayedInfoModel::LastLevelOpened, "LastLevelOpened"),
        Wire::Key<2>(&LevelPlayedInfoModel::LastLevelCompleted, "LastLevelCompleted"),
        Wire::Key<3>(&LevelPlayedInfoModel::LastLevelRaided, "LastLevelRaided"),
        Wire::Key<4>(&LevelPlayedInfoModel::LastLevelDoubleLooted, "LastLevelDoubleLooted"),
        Wire::Key<5>(&LevelPlayedInfoModel::LastLevelRaidedDoubleLooted, "LastLevelRaidedDoubleLooted"),
        Wire::Key<6>(&LevelPlayedInfoModel::LuckyCharmSpentOnOpenLevel, "LuckyCharmSpentOnOpenLevel"),
        Wire::Key<46>(&LevelPlayedInfoModel::FailedLevelRewards, "FailedLevelRewards"));
};

using LevelPlayedInfoModelFormatter = Wire::Formatter<LevelPlayedInfoModel>;

}  // namespace POCO::Player
