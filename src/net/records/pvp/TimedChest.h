#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "net/records/pvp/Rarity.h"
#include "platform/time/DateTime.h"

namespace POCO::Multiplayer {

// A chest in one of the player's chest slots (ChestRules gives its state).
struct TimedChest : ::POCO::Misc::ReturnPackage {
    std::int32_t SlotIndex = 0;
    POCO::Multiplayer::Rarity Rarity{};
    std::int32_t Crowns = 0;
    bool OpeningStarted = false;
    // When the opening ends, by the server clock; read only while OpeningStarted.
    Platform::DateTime EndDate;

    static constexpr auto WireKeys = Wire::Keys<TimedChest>(
        Wire::Key<0>(&TimedChest::SlotIndex, "SlotIndex"),
        Wire::Key<1>(&TimedChest::Rarity, "Rarity"),
        Wire::Key<2>(&TimedChest::Crowns, "Crowns"),
        Wire::Key<3>(&TimedChest::OpeningStarted, "OpeningStarted"),
        Wire::Key<4>(&TimedChest::EndDate, "EndDate"));
};

using TimedChestFormatter = Wire::Formatter<TimedChest>;

}  // namespace POCO::Multiplayer
