/*
 * Reports the outcome of one raid level in a single record: who played for which guild, which boss
 * and level, what was used up, how many heroes fell and which conditions were met.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Guild::Raid {

// Reports a finished guild raid level.
struct FinishPlayGuildRaidTO {
    // GuildId leads here, while CollectGuildRaidLootTO puts PlayerId first.
    Wire::Text GuildId;
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t LevelId = 0;
    std::int32_t DroppedBoostersQuantity = 0;
    std::int32_t PotionsToDecrement = 0;
    std::int32_t HeroesKilled = 0;
    // The only list in the record; each element is a number, one per completed condition.
    Wire::List<std::int32_t> LevelConditionsCompleted;
    float ServerClientTimeDiff = 0.0f;
    // Follows the clock difference at key 9, so that float is not the last key as it is in the
    // other raid record.
    std::int32_t LuckyCharmSpent = 0;

    static constexpr auto WireKeys = Wire::Keys<FinishPlayGuildRaidTO>(
        Wire::Key<0>(&FinishPlayGuildRaidTO::GuildId, "GuildId"),
        Wire::Key<1>(&FinishPlayGuildRaidTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&FinishPlayGuildRaidTO::BossId, "BossId"),
        Wire::Key<3>(&FinishPlayGuildRaidTO::LevelId, "LevelId"),
        Wire::Key<4>(&FinishPlayGuildRaidTO::DroppedBoostersQuantity, "DroppedBoostersQuantity"),
        Wire::Key<5>(&FinishPlayGuildRaidTO::PotionsToDecrement, "PotionsToDecrement"),
        Wire::Key<6>(&FinishPlayGuildRaidTO::HeroesKilled, "HeroesKilled"),
        Wire::Key<7>(&FinishPlayGuildRaidTO::LevelConditionsCompleted, "LevelConditionsCompleted"),
        Wire::Key<8>(&FinishPlayGuildRaidTO::ServerClientTimeDiff, "ServerClientTimeDiff"),
        Wire::Key<9>(&FinishPlayGuildRaidTO::LuckyCharmSpent, "LuckyCharmSpent"));
};

using FinishPlayGuildRaidTOFormatter = Wire::Formatter<FinishPlayGuildRaidTO>;

}  // namespace TO::Guild::Raid
