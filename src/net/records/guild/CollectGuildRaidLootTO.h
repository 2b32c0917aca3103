/*
 * Identifies the player, the guild and a boss, and adds a clock difference as a float at the last
 * key.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Guild::Raid {

// Collects the reward of the last guild raid.
struct CollectGuildRaidLootTO {
    Wire::Text PlayerId;
    Wire::Text GuildId;
    std::int32_t BossId = 0;
    float ServerClientTimeDiff = 0.0f;

    // PlayerId is key 0 and GuildId key 1, the reverse of FinishPlayGuildRaidTO; both are text, so
    // a mix-up compiles.
    static constexpr auto WireKeys = Wire::Keys<CollectGuildRaidLootTO>(
        Wire::Key<0>(&CollectGuildRaidLootTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&CollectGuildRaidLootTO::GuildId, "GuildId"),
        Wire::Key<2>(&CollectGuildRaidLootTO::BossId, "BossId"),
        Wire::Key<3>(&CollectGuildRaidLootTO::ServerClientTimeDiff, "ServerClientTimeDiff"));
};

using CollectGuildRaidLootTOFormatter = Wire::Formatter<CollectGuildRaidLootTO>;

}  // namespace TO::Guild::Raid
