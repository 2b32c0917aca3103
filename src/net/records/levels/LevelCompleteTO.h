/*
 * Reports a won level: who played it with which boss, what was used up and killed, which
 * conditions were met, and the score. The first six members are those of LevelFailedTO, with the
 * same keys.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Level {

// A won level ("level_complete", "double_loot"); the answer is a RewardInfo. Key 5 holds
// nothing.
struct LevelCompleteTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t LevelId = 0;
    std::int32_t DroppedBoostersQuantity = 0;
    std::int32_t PotionsToDecrement = 0;
    std::int32_t HeroesKilled = 0;
    // A list of condition numbers, not LevelConditionInfo records.
    Wire::List<std::int32_t> LevelConditionsCompleted;
    // Empty, not null, when no boss was hired.
    Wire::Text HiredBossPlayerId;
    float SpecialEventBonuses = 0.0f;
    std::int32_t LevelScore = 0;
    std::int32_t Vouchers = 0;
    float ServerClientTimeDiff = 0.0f;

    // With key 5 skipped, the twelve members use keys 0 to 12: HeroesKilled, the sixth, has key 6,
    // and ServerClientTimeDiff, the twelfth, has key 12. Renumbering to close the gap would move
    // seven members to other keys.
    static constexpr auto WireKeys = Wire::Keys<LevelCompleteTO>(
        Wire::Key<0>(&LevelCompleteTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&LevelCompleteTO::BossId, "BossId"),
        Wire::Key<2>(&LevelCompleteTO::LevelId, "LevelId"),
        Wire::Key<3>(&LevelCompleteTO::DroppedBoostersQuantity, "DroppedBoostersQuantity"),
        Wire::Key<4>(&LevelCompleteTO::PotionsToDecrement, "PotionsToDecrement"),
        Wire::Key<6>(&LevelCompleteTO::HeroesKilled, "HeroesKilled"),
        Wire::Key<7>(&LevelCompleteTO::LevelConditionsCompleted, "LevelConditionsCompleted"),
        Wire::Key<8>(&LevelCompleteTO::HiredBossPlayerId, "HiredBossPlayerId"),
        Wire::Key<9>(&LevelCompleteTO::SpecialEventBonuses, "SpecialEventBonuses"),
        Wire::Key<10>(&LevelCompleteTO::LevelScore, "LevelScore"),
        Wire::Key<11>(&LevelCompleteTO::Vouchers, "Vouchers"),
        Wire::Key<12>(&LevelCompleteTO::ServerClientTimeDiff, "ServerClientTimeDiff"));
};

using LevelCompleteTOFormatter = Wire::Formatter<LevelCompleteTO>;

}  // namespace TO::Level
