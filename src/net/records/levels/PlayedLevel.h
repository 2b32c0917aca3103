#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "platform/time/DateTime.h"

namespace POCO::Player {

// A level the player has started, and when (by the server's clock).
struct PlayedLevel : ::POCO::Misc::ReturnPackage {
    std::int32_t LevelId = 0;
    Platform::DateTime LastTimePlayed;

    static constexpr auto WireKeys = Wire::Keys<PlayedLevel>(
        Wire::Key<0>(&PlayedLevel::LevelId, "LevelId"),
        Wire::Key<1>(&PlayedLevel::LastTimePlayed, "LastTimePlayed"));
};

using PlayedLevelFormatter = Wire::Formatter<PlayedLevel>;

}  // namespace POCO::Player
