/*
 * Carries a player id, a boss id and an energy number under keys 0 to 2, as a plain record without
 * the envelope base.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Energy {

// No sender.
struct EnergyTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t Energy = 0;

    static constexpr auto WireKeys = Wire::Keys<EnergyTO>(
        Wire::Key<0>(&EnergyTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&EnergyTO::BossId, "BossId"),
        Wire::Key<2>(&EnergyTO::Energy, "Energy"));
};

using EnergyTOFormatter = Wire::Formatter<EnergyTO>;

}  // namespace TO::Energy
