/*
 * Carries a guild's new open or closed state in a keyed record.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::Update {

// Changes one guild setting; no service sends it.
struct UpdateGuildIsOpenTO {
    Wire::Text Id;
    Wire::Text PlayerId;
    // False is both the default and a real choice, so opening a guild needs an explicit true.
    bool IsOpen = false;

    static constexpr auto WireKeys = Wire::Keys<UpdateGuildIsOpenTO>(
        Wire::Key<0>(&UpdateGuildIsOpenTO::Id, "Id"),
        Wire::Key<1>(&UpdateGuildIsOpenTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&UpdateGuildIsOpenTO::IsOpen, "IsOpen"));
};

using UpdateGuildIsOpenTOFormatter = Wire::Formatter<UpdateGuildIsOpenTO>;

}  // namespace TO::Guild::Update
