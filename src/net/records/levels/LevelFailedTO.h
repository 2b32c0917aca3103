/*
 * Reports a failed level with the same first six members and keys as LevelCompleteTO, but without
 * conditions, hired boss, score or vouchers.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Level {

// A failed level ("level_failed"); the answer is a RewardInfo. Key 5 holds nothing.
struct LevelFailedTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t LevelId = 0;
    std::int32_t DroppedBoostersQuantity = 0;
    std::int32_t PotionsToDecrement = 0;
    std::int32_t HeroesKilled = 0;
    float ServerClientTimeDiff = 0.0f;

    // After the skipped key 5, the time difference has key 7 here and key 12 in LevelCompleteTO,
    // where key 7 is the list of conditions. The two key lists are therefore not interchangeable.
    static constexpr auto WireKeys = Wire::Keys<LevelFailedTO>(
        Wire::Key<0>(&LevelFailedTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&LevelFailedTO::BossId, "BossId"),
        Wire::Key<2>(&LevelFailedTO::LevelId, "LevelId"),
        Wire::Key<3>(&LevelFailedTO::DroppedBoostersQuantity, "DroppedBoostersQuantity"),
        Wire::Key<4>(&LevelFailedTO::PotionsToDecrement, "PotionsToDecrement"),
        Wire::Key<6>(&LevelFailedTO::HeroesKilled, "HeroesKilled"),
        Wire::Key<7>(&LevelFailedTO::ServerClientTimeDiff, "ServerClientTimeDiff"));
};

using LevelFailedTOFormatter = Wire::Formatter<LevelFailedTO>;

}  // namespace TO::Level
