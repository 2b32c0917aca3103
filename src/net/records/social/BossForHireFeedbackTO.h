/*
 * Reports a lost level to the server, naming the player, the boss and the player it was hired
 * from.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::BossForHire {

// Reports a level lost with a hired boss.
struct BossForHireFeedbackTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    // This is text just like PlayerId, so swapping the two compiles; key 0 is the reporting player
    // and key 2 the other one.
    Wire::Text HiredPlayerId;
    float ServerClientTimeDiff = 0.0f;

    static constexpr auto WireKeys = Wire::Keys<BossForHireFeedbackTO>(
        Wire::Key<0>(&BossForHireFeedbackTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&BossForHireFeedbackTO::BossId, "BossId"),
        Wire::Key<2>(&BossForHireFeedbackTO::HiredPlayerId, "HiredPlayerId"),
        Wire::Key<3>(&BossForHireFeedbackTO::ServerClientTimeDiff, "ServerClientTimeDiff"));
};

using BossForHireFeedbackTOFormatter = Wire::Formatter<BossForHireFeedbackTO>;

}  // namespace TO::BossForHire
