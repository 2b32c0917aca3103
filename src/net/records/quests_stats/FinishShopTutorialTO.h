/*
 * Binds a player and a boss to wire keys 0 and 1.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Tutorials {

// Marks a tutorial as finished.
struct FinishShopTutorialTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;

    // The table is static and constexpr, so it adds nothing to the size of a record.
    static constexpr auto WireKeys = Wire::Keys<FinishShopTutorialTO>(
        Wire::Key<0>(&FinishShopTutorialTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&FinishShopTutorialTO::BossId, "BossId"));
};

using FinishShopTutorialTOFormatter = Wire::Formatter<FinishShopTutorialTO>;

}  // namespace TO::Tutorials
