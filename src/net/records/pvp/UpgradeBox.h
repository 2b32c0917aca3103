#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "platform/time/DateTime.h"

namespace POCO::Multiplayer {

// A minion upgrade box the player owns.
struct UpgradeBox : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t UpgradeBoxConfigId = 0;
    // From 1, the scale of the player's league.
    std::int32_t League = 0;
    Platform::DateTime CreationDate;

    static constexpr auto WireKeys = Wire::Keys<UpgradeBox>(
        Wire::Key<0>(&UpgradeBox::Id, "Id"),
        Wire::Key<1>(&UpgradeBox::UpgradeBoxConfigId, "UpgradeBoxConfigId"),
        Wire::Key<2>(&UpgradeBox::League, "League"),
        Wire::Key<3>(&UpgradeBox::CreationDate, "CreationDate"));
};

using UpgradeBoxFormatter = Wire::Formatter<UpgradeBox>;

}  // namespace POCO::Multiplayer
