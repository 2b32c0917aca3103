/*
 * Carries a change of guild owner as three text members.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::Update {

// Hands a guild's ownership to another member.
struct UpdateGuildOwnerTO {
    Wire::Text Id;
    Wire::Text OwnerId;
    Wire::Text NewOwnerId;

    // Key 1 is OwnerId where the other guild updates have PlayerId; exchanging it with NewOwnerId
    // would compile and reverse the handover.
    static constexpr auto WireKeys = Wire::Keys<UpdateGuildOwnerTO>(
        Wire::Key<0>(&UpdateGuildOwnerTO::Id, "Id"),
        Wire::Key<1>(&UpdateGuildOwnerTO::OwnerId, "OwnerId"),
        Wire::Key<2>(&UpdateGuildOwnerTO::NewOwnerId, "NewOwnerId"));
};

using UpdateGuildOwnerTOFormatter = Wire::Formatter<UpdateGuildOwnerTO>;

}  // namespace TO::Guild::Update
