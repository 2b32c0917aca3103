#pragma once

#include <cstdint>

#include "net/records/base/Record.h"
#include "net/records/pvp/Rarity.h"

namespace POCO::Multiplayer {

// The opening time of a timed chest by rarity. Configuration only.
struct TimedChestConfig {
    POCO::Multiplayer::Rarity Rarity{};
    std::int32_t MinutesToOpen = 0;

    static constexpr auto WireKeys = Wire::Keys<TimedChestConfig>(
        Wire::Key<0>(&TimedChestConfig::Rarity, "Rarity"),
        Wire::Key<1>(&TimedChestConfig::MinutesToOpen, "MinutesToOpen"));
};

}  // namespace POCO::Multiplayer
