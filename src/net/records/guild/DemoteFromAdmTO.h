/*
 * Separates the acting player, PlayerId at key 1, from the one to be demoted, AdmToDemoteId at key
 * 2.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::Player {

// Demotes an administrator.
struct DemoteFromAdmTO {
    Wire::Text Id;
    Wire::Text PlayerId;
    Wire::Text AdmToDemoteId;

    // Exchanging those two keys would demote the wrong player.
    static constexpr auto WireKeys = Wire::Keys<DemoteFromAdmTO>(
        Wire::Key<0>(&DemoteFromAdmTO::Id, "Id"),
        Wire::Key<1>(&DemoteFromAdmTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&DemoteFromAdmTO::AdmToDemoteId, "AdmToDemoteId"));
};

using DemoteFromAdmTOFormatter = Wire::Formatter<DemoteFromAdmTO>;

}  // namespace TO::Guild::Player
