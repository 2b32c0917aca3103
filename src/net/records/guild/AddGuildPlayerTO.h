/*
 * Carries two player ids beside Id, PlayerId at key 1 and NewPlayerId at key 2.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::Player {

// Joins an open guild.
struct AddGuildPlayerTO {
    Wire::Text Id;
    Wire::Text PlayerId;
    Wire::Text NewPlayerId;

    // Both are Wire::Text, so exchanging their keys would compile without a warning.
    static constexpr auto WireKeys = Wire::Keys<AddGuildPlayerTO>(
        Wire::Key<0>(&AddGuildPlayerTO::Id, "Id"),
        Wire::Key<1>(&AddGuildPlayerTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&AddGuildPlayerTO::NewPlayerId, "NewPlayerId"));
};

using AddGuildPlayerTOFormatter = Wire::Formatter<AddGuildPlayerTO>;

}  // namespace TO::Guild::Player
