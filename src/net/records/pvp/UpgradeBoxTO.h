#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Multiplayer {

// Asks for a new upgrade box ("get_upgrade_box"); developer tools only.
struct UpgradeBoxTO {
    Wire::Text PlayerId;
    std::int32_t UpgradeBoxConfigId = 0;

    static constexpr auto WireKeys = Wire::Keys<UpgradeBoxTO>(
        Wire::Key<0>(&UpgradeBoxTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&UpgradeBoxTO::UpgradeBoxConfigId, "UpgradeBoxConfigId"));
};

using UpgradeBoxTOFormatter = Wire::Formatter<UpgradeBoxTO>;

}  // namespace TO::Multiplayer
