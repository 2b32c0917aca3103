/*
 * Binds a player and a boss to wire keys 0 and 1.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Tutorials {

// Marks a tutorial as finished.
struct FinishInventoryTutorialTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;

    // Both member pointers need their fields declared above this line, since the initialiser sees
    // only earlier members.
    static constexpr auto WireKeys = Wire::Keys<FinishInventoryTutorialTO>(
        Wire::Key<0>(&FinishInventoryTutorialTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&FinishInventoryTutorialTO::BossId, "BossId"));
};

using FinishInventoryTutorialTOFormatter = Wire::Formatter<FinishInventoryTutorialTO>;

}  // namespace TO::Tutorials
