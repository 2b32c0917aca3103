/*
 * Ties a score and a position on one level to a player and a boss; LevelRankingList holds these
 * rows and LevelRankingUtil::OwnRow searches them.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/config/BossModel.h"
#include "platform/time/DateTime.h"

namespace POCO::Ranking {

// One row of a level's ranking.
struct LevelRanking {
    std::int32_t LevelId = 0;
    // Not unique within a list; OwnRow needs this and BossId together to pick a row.
    Wire::Text PlayerId;
    Wire::Text PlayerName;
    std::int32_t BossId = 0;
    // May be null. OwnRow compares the BossId field and does not open this pointer, so a row
    // without its boss record is still found.
    std::shared_ptr<POCO::BossModel> Boss;
    std::int32_t LevelScore = 0;
    Platform::DateTime LastUpdate;
    // 1 for the first place.
    std::int32_t Position = 0;

    static constexpr auto WireKeys = Wire::Keys<LevelRanking>(
        Wire::Key<0>(&LevelRanking::LevelId, "LevelId"),
        Wire::Key<1>(&LevelRanking::PlayerId, "PlayerId"),
        Wire::Key<2>(&LevelRanking::PlayerName, "PlayerName"),
        Wire::Key<3>(&LevelRanking::BossId, "BossId"),
        Wire::Key<4>(&LevelRanking::Boss, "Boss"),
        Wire::Key<5>(&LevelRanking::LevelScore, "LevelScore"),
        Wire::Key<6>(&LevelRanking::LastUpdate, "LastUpdate"),
        Wire::Key<7>(&LevelRanking::Position, "Position"));
};

using LevelRankingFormatter = Wire::Formatter<LevelRanking>;

}  // namespace POCO::Ranking
