/*
 * Carries one member, a list at key 0, so a single request can name several bosses, each with its
 * own player.
 */
#pragma once

#include "net/records/base/Record.h"
#include "net/records/developer/SingleBossForPvpRequest.h"

namespace TO::Hacks {

// Fetches chosen bosses as player-against-player opponents.
struct BossForPvpRequestTO {
    // Elements are held by value, not through pointers.
    Wire::List<SingleBossForPvpRequest> listOfRequest;

    static constexpr auto WireKeys = Wire::Keys<BossForPvpRequestTO>(
        Wire::Key<0>(&BossForPvpRequestTO::listOfRequest, "listOfRequest"));
};

using BossForPvpRequestTOFormatter = Wire::Formatter<BossForPvpRequestTO>;

}  // namespace TO::Hacks
