/*
 * Names the player and the boss whose energy is to be filled, with two amounts beside them, under
 * keys 0 to 3.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Energy {

// Fills a boss's energy ("fill_energy"); the client leaves both amounts 0.
struct FillEnergyTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    // Both amounts are still part of the key list when they are 0, so they keep keys 2 and 3.
    std::int32_t EnergyToIncrement = 0;
    std::int32_t HardCurrencyToDecrement = 0;

    static constexpr auto WireKeys = Wire::Keys<FillEnergyTO>(
        Wire::Key<0>(&FillEnergyTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&FillEnergyTO::BossId, "BossId"),
        Wire::Key<2>(&FillEnergyTO::EnergyToIncrement, "EnergyToIncrement"),
        Wire::Key<3>(&FillEnergyTO::HardCurrencyToDecrement, "HardCurrencyToDecrement"));
};

using FillEnergyTOFormatter = Wire::Formatter<FillEnergyTO>;

}  // namespace TO::Energy
