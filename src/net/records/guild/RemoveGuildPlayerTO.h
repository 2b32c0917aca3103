/*
 * Carries the removal of a guild member as three text members.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::Player {

// Removes a member.
struct RemoveGuildPlayerTO {
    Wire::Text Id;
    Wire::Text PlayerId;
    // Names the member to be taken out, as distinct from PlayerId; both are text, so exchanging
    // them would compile.
    Wire::Text PlayerToRemove;

    static constexpr auto WireKeys = Wire::Keys<RemoveGuildPlayerTO>(
        Wire::Key<0>(&RemoveGuildPlayerTO::Id, "Id"),
        Wire::Key<1>(&RemoveGuildPlayerTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&RemoveGuildPlayerTO::PlayerToRemove, "PlayerToRemove"));
};

using RemoveGuildPlayerTOFormatter = Wire::Formatter<RemoveGuildPlayerTO>;

}  // namespace TO::Guild::Player
