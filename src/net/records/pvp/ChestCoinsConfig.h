#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/pvp/RarityMultiplier.h"

namespace POCO::Multiplayer {

// The soul stones of a timed chest; not read by the client. Configuration only.
struct ChestCoinsConfig {
    std::int32_t BaseValue = 0;
    std::int32_t IncrementValue = 0;
    Wire::List<std::shared_ptr<POCO::Multiplayer::RarityMultiplier>> Multipliers;

    static constexpr auto WireKeys = Wire::Keys<ChestCoinsConfig>(
        Wire::Key<0>(&ChestCoinsConfig::BaseValue, "BaseValue"),
        Wire::Key<1>(&ChestCoinsConfig::IncrementValue, "IncrementValue"),
        Wire::Key<2>(&ChestCoinsConfig::Multipliers, "Multipliers"));
};

}  // namespace POCO::Multiplayer
