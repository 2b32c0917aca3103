#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Multiplayer {

// Acts on the chest of a slot ("start_chest_opening", "collect_chest",
// "collect_chest_with_hard_currency").
struct TimedChestTO {
    Wire::Text PlayerId;
    std::int32_t ChestSlotId = 0;

    static constexpr auto WireKeys = Wire::Keys<TimedChestTO>(
        Wire::Key<0>(&TimedChestTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&TimedChestTO::ChestSlotId, "ChestSlotId"));
};

using TimedChestTOFormatter = Wire::Formatter<TimedChestTO>;

}  // namespace TO::Multiplayer
