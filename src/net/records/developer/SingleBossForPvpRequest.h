#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Hacks {

// One boss wanted as an opponent; a value, never null.
struct SingleBossForPvpRequest {
    Wire::Text playerId;
    std::int32_t bossId = 0;

    static constexpr auto WireKeys = Wire::Keys<SingleBossForPvpRequest>(
        Wire::Key<0>(&SingleBossForPvpRequest::playerId, "playerId"),
        Wire::Key<1>(&SingleBossForPvpRequest::bossId, "bossId"));
};

using SingleBossForPvpRequestFormatter = Wire::Formatter<SingleBossForPvpRequest>;

}  // namespace TO::Hacks
