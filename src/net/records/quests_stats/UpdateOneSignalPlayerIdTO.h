#pragma once

#include "net/records/base/Record.h"

namespace TO::OneSignal {

// Stores the player's new id at the push-notification service.
struct UpdateOneSignalPlayerIdTO {
    Wire::Text PlayerId;
    Wire::Text OneSignalPlayerId;

    static constexpr auto WireKeys = Wire::Keys<UpdateOneSignalPlayerIdTO>(
        Wire::Key<0>(&UpdateOneSignalPlayerIdTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&UpdateOneSignalPlayerIdTO::OneSignalPlayerId, "OneSignalPlayerId"));
};

using UpdateOneSignalPlayerIdTOFormatter = Wire::Formatter<UpdateOneSignalPlayerIdTO>;

}  // namespace TO::OneSignal
