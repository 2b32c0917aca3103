/*
 * Carries the start of a raid attempt, with what the player takes into it, as eight keyed members.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Guild::Raid {

// Starts a guild raid level.
struct StartPlayGuildRaidTO {
    Wire::Text GuildId;
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t LevelId = 0;
    std::int32_t EquipedPotionId = 0;
    // The whole list sits at key 5, so its length does not move the keys after it.
    Wire::List<std::int32_t> PowerUps;
    float ServerClientTimeDiff = 0.0f;
    std::int32_t LuckCharmSpent = 0;

    // The members have to be declared above this line: a static member's initialiser sees only
    // what the class has declared so far, so &StartPlayGuildRaidTO::BossId would not compile if
    // BossId came later.
    static constexpr auto WireKeys = Wire::Keys<StartPlayGuildRaidTO>(
        Wire::Key<0>(&StartPlayGuildRaidTO::GuildId, "GuildId"),
        Wire::Key<1>(&StartPlayGuildRaidTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&StartPlayGuildRaidTO::BossId, "BossId"),
        Wire::Key<3>(&StartPlayGuildRaidTO::LevelId, "LevelId"),
        Wire::Key<4>(&StartPlayGuildRaidTO::EquipedPotionId, "EquipedPotionId"),
        Wire::Key<5>(&StartPlayGuildRaidTO::PowerUps, "PowerUps"),
        Wire::Key<6>(&StartPlayGuildRaidTO::ServerClientTimeDiff, "ServerClientTimeDiff"),
        Wire::Key<7>(&StartPlayGuildRaidTO::LuckCharmSpent, "LuckCharmSpent"));
};

using StartPlayGuildRaidTOFormatter = Wire::Formatter<StartPlayGuildRaidTO>;

}  // namespace TO::Guild::Raid
