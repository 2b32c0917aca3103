/*
 * Carries a cage purchase request: the player's id at key 0 and the id of the wanted cage at key
 * 1.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Multiplayer {

// A shop purchase.
struct BuyCageTO {
    Wire::Text PlayerId;
    std::int32_t CageId = 0;

    static constexpr auto WireKeys = Wire::Keys<BuyCageTO>(
        Wire::Key<0>(&BuyCageTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&BuyCageTO::CageId, "CageId"));
};

using BuyCageTOFormatter = Wire::Formatter<BuyCageTO>;

}  // namespace TO::Multiplayer
