/*
 * Asks for one boss of one player to be ranked up.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Bosses {

// The rank-up of a boss ("increase_boss_rank").
struct IncreaseBossRankTO {
    Wire::Text PlayerId;
    // No target rank is sent, so the request alone does not tell which rank results.
    std::int32_t BossId = 0;

    static constexpr auto WireKeys = Wire::Keys<IncreaseBossRankTO>(
        Wire::Key<0>(&IncreaseBossRankTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&IncreaseBossRankTO::BossId, "BossId"));
};

using IncreaseBossRankTOFormatter = Wire::Formatter<IncreaseBossRankTO>;

}  // namespace TO::Bosses
