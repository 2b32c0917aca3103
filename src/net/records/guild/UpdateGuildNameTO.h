/*
 * Carries a guild's new name in a keyed record.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::Update {

// Changes one guild setting; no service sends it.
struct UpdateGuildNameTO {
    Wire::Text Id;
    Wire::Text PlayerId;
    // Text like the two members above it, so only the keys keep the name apart from them.
    Wire::Text NewName;

    static constexpr auto WireKeys = Wire::Keys<UpdateGuildNameTO>(
        Wire::Key<0>(&UpdateGuildNameTO::Id, "Id"),
        Wire::Key<1>(&UpdateGuildNameTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&UpdateGuildNameTO::NewName, "NewName"));
};

using UpdateGuildNameTOFormatter = Wire::Formatter<UpdateGuildNameTO>;

}  // namespace TO::Guild::Update
