/*
 * Addresses one boss by a player id and a boss number, the same two leading keys as
 * SetBossEvilnessTO and SetBossExperienceTO.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Hacks {

// Clears a boss's equipment.
struct ClearBossEquipmentTO {
    Wire::Text PlayerId;
    // Stays 0 until set.
    std::int32_t BossId = 0;

    static constexpr auto WireKeys = Wire::Keys<ClearBossEquipmentTO>(
        Wire::Key<0>(&ClearBossEquipmentTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&ClearBossEquipmentTO::BossId, "BossId"));
};

using ClearBossEquipmentTOFormatter = Wire::Formatter<ClearBossEquipmentTO>;

}  // namespace TO::Hacks
