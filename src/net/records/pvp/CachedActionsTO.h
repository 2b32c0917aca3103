#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/pvp/CachedAction.h"

namespace TO::Multiplayer {

// A batch of the mode's inventory edits, in the order the player made them.
struct CachedActionsTO {
    Wire::Text PlayerId;
    Wire::List<std::shared_ptr<POCO::Multiplayer::CachedAction>> Actions;

    static constexpr auto WireKeys = Wire::Keys<CachedActionsTO>(
        Wire::Key<0>(&CachedActionsTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&CachedActionsTO::Actions, "Actions"));
};

using CachedActionsTOFormatter = Wire::Formatter<CachedActionsTO>;

}  // namespace TO::Multiplayer
