/*
 * Describes a revive in one flat request: who and where, then the boosters, potions, heroes and
 * lucky charms counted so far.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Level {

// No sender. Key 5 holds nothing.
struct LootForReviveTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t LevelId = 0;
    std::int32_t DroppedBoostersQuantity = 0;
    std::int32_t PotionsToDecrement = 0;
    std::int32_t HeroesKilled = 0;
    float ServerClientTimeDiff = 0.0f;
    std::int32_t LuckyCharmSpent = 0;

    // Up to key 4 the key equals the member's index from 0; after the gap it is one higher.
    // HeroesKilled has index 5 and key 6, LuckyCharmSpent index 7 and key 8. Numbering the rows by
    // position would move the last three.
    static constexpr auto WireKeys = Wire::Keys<LootForReviveTO>(
        Wire::Key<0>(&LootForReviveTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&LootForReviveTO::BossId, "BossId"),
        Wire::Key<2>(&LootForReviveTO::LevelId, "LevelId"),
        Wire::Key<3>(&LootForReviveTO::DroppedBoostersQuantity, "DroppedBoostersQuantity"),
        Wire::Key<4>(&LootForReviveTO::PotionsToDecrement, "PotionsToDecrement"),
        Wire::Key<6>(&LootForReviveTO::HeroesKilled, "HeroesKilled"),
        Wire::Key<7>(&LootForReviveTO::ServerClientTimeDiff, "ServerClientTimeDiff"),
        Wire::Key<8>(&LootForReviveTO::LuckyCharmSpent, "LuckyCharmSpent"));
};

using LootForReviveTOFormatter = Wire::Formatter<LootForReviveTO>;

}  // namespace TO::Level
