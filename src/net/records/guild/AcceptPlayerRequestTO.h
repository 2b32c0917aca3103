/*
 * Carries three text ids that the compiler cannot tell apart.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::InviteAndRequest {

// Accepts a join request.
struct AcceptPlayerRequestTO {
    Wire::Text Id;
    Wire::Text AdmId;
    Wire::Text PlayerId;

    // AdmId comes before PlayerId here, while DenyPlayerRequestTO has them the other way round; do
    // not copy one table to the other.
    static constexpr auto WireKeys = Wire::Keys<AcceptPlayerRequestTO>(
        Wire::Key<0>(&AcceptPlayerRequestTO::Id, "Id"),
        Wire::Key<1>(&AcceptPlayerRequestTO::AdmId, "AdmId"),
        Wire::Key<2>(&AcceptPlayerRequestTO::PlayerId, "PlayerId"));
};

using AcceptPlayerRequestTOFormatter = Wire::Formatter<AcceptPlayerRequestTO>;

}  // namespace TO::Guild::InviteAndRequest
