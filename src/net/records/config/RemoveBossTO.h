/*
 * Ties a boss number to its player under wire keys 0 and 1; BossId starts at 0, so the sender has
 * to set it.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Bosses {

// The removal of a boss ("remove_boss").
struct RemoveBossTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;

    static constexpr auto WireKeys = Wire::Keys<RemoveBossTO>(
        Wire::Key<0>(&RemoveBossTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&RemoveBossTO::BossId, "BossId"));
};

using RemoveBossTOFormatter = Wire::Formatter<RemoveBossTO>;

}  // namespace TO::Bosses
