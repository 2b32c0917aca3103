/*
 * Reports how a championship match ended for the player's rewards: a flag for a won chest, and the
 * chest's contents.
 */
#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/pvp/ChestContent.h"

namespace POCO::Multiplayer {

// The outcome of a championship match.
struct EndGameChampionshipResult : ::POCO::Misc::ReturnPackage {
    bool WonChest = false;
    // Null in a new record. The flag and this pointer are set independently, so test the pointer
    // itself before reading the contents.
    std::shared_ptr<POCO::Multiplayer::ChestContent> ChestContent;

    static constexpr auto WireKeys = Wire::Keys<EndGameChampionshipResult>(
        Wire::Key<0>(&EndGameChampionshipResult::WonChest, "WonChest"),
        Wire::Key<1>(&EndGameChampionshipResult::ChestContent, "ChestContent"));
};

using EndGameChampionshipResultFormatter = Wire::Formatter<EndGameChampionshipResult>;

}  // namespace POCO::Multiplayer
