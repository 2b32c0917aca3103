/*
 * Carries a promotion request as three text members at keys 0 to 2.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::Player {

// Makes a member an administrator.
struct PromoteToGuildAdmTO {
    Wire::Text Id;
    Wire::Text PlayerId;
    // The member to be promoted, kept apart from PlayerId; both are text, so the compiler does not
    // notice them exchanged.
    Wire::Text AdmToBeId;

    static constexpr auto WireKeys = Wire::Keys<PromoteToGuildAdmTO>(
        Wire::Key<0>(&PromoteToGuildAdmTO::Id, "Id"),
        Wire::Key<1>(&PromoteToGuildAdmTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&PromoteToGuildAdmTO::AdmToBeId, "AdmToBeId"));
};

using PromoteToGuildAdmTOFormatter = Wire::Formatter<PromoteToGuildAdmTO>;

}  // namespace TO::Guild::Player
