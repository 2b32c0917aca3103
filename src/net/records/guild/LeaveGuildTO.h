/*
 * Pairs two text members with keys 0 and 1 for a leave request.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::Player {

// Leaves a guild.
struct LeaveGuildTO {
    Wire::Text Id;
    Wire::Text PlayerId;

    // Both members are Wire::Text, so exchanging their keys would still compile.
    static constexpr auto WireKeys = Wire::Keys<LeaveGuildTO>(
        Wire::Key<0>(&LeaveGuildTO::Id, "Id"),
        Wire::Key<1>(&LeaveGuildTO::PlayerId, "PlayerId"));
};

using LeaveGuildTOFormatter = Wire::Formatter<LeaveGuildTO>;

}  // namespace TO::Guild::Player
