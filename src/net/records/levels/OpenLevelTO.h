/*
 * Names the player, boss and level to open and what is spent on it; EquipedPotionId starts at 0,
 * not at the -1 that means no potion, so the sender has to set it in both cases.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Level {

// Opens a level ("open_level").
struct OpenLevelTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t LevelId = 0;
    // -1 when the boss has no potion.
    std::int32_t EquipedPotionId = 0;
    Wire::List<std::int32_t> PowerUps;
    // A float holds whole numbers exactly only up to 16777216, so this suits a difference between
    // two clocks and not a full timestamp.
    float ServerClientTimeDiff = 0.0f;
    std::int32_t LuckyCharmSpent = 0;
    std::int32_t Tickets = 0;

    static constexpr auto WireKeys = Wire::Keys<OpenLevelTO>(
        Wire::Key<0>(&OpenLevelTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&OpenLevelTO::BossId, "BossId"),
        Wire::Key<2>(&OpenLevelTO::LevelId, "LevelId"),
        Wire::Key<3>(&OpenLevelTO::EquipedPotionId, "EquipedPotionId"),
        Wire::Key<4>(&OpenLevelTO::PowerUps, "PowerUps"),
        Wire::Key<5>(&OpenLevelTO::ServerClientTimeDiff, "ServerClientTimeDiff"),
        Wire::Key<6>(&OpenLevelTO::LuckyCharmSpent, "LuckyCharmSpent"),
        Wire::Key<7>(&OpenLevelTO::Tickets, "Tickets"));
};

using OpenLevelTOFormatter = Wire::Formatter<OpenLevelTO>;

}  // namespace TO::Level
