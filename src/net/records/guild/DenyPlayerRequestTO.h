/*
 * Carries the same three ids as AcceptPlayerRequestTO, but in another key order.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::InviteAndRequest {

// Denies a join request.
struct DenyPlayerRequestTO {
    Wire::Text Id;
    Wire::Text PlayerId;
    Wire::Text AdmId;

    // PlayerId is key 1 and AdmId key 2; the accepting record has AdmId at 1 and PlayerId at 2.
    static constexpr auto WireKeys = Wire::Keys<DenyPlayerRequestTO>(
        Wire::Key<0>(&DenyPlayerRequestTO::Id, "Id"),
        Wire::Key<1>(&DenyPlayerRequestTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&DenyPlayerRequestTO::AdmId, "AdmId"));
};

using DenyPlayerRequestTOFormatter = Wire::Formatter<DenyPlayerRequestTO>;

}  // namespace TO::Guild::InviteAndRequest
