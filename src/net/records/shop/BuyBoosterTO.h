/*
 * Carries a booster purchase request as five values at wire keys 0 to 4.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Booster {

// A shop purchase.
struct BuyBoosterTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t BoosterId = 0;
    std::int32_t BoosterQuantityToIncrement = 0;
    float ServerClientHourTimeDiff = 0.0f;

    // The key numbers, not the order of the members, place the values on the wire, so an added
    // member takes key 5 and these stay put.
    static constexpr auto WireKeys = Wire::Keys<BuyBoosterTO>(
        Wire::Key<0>(&BuyBoosterTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&BuyBoosterTO::BossId, "BossId"),
        Wire::Key<2>(&BuyBoosterTO::BoosterId, "BoosterId"),
        Wire::Key<3>(&BuyBoosterTO::BoosterQuantityToIncrement, "BoosterQuantityToIncrement"),
        Wire::Key<4>(&BuyBoosterTO::ServerClientHourTimeDiff, "ServerClientHourTimeDiff"));
};

using BuyBoosterTOFormatter = Wire::Formatter<BuyBoosterTO>;

}  // namespace TO::Booster
