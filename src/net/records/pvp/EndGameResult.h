/*
 * Reports what a quick-play match did to the timed chests: whether a crown or a chest was added,
 * which chest was concerned, and two flags for having no chest to crown or no free slot.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/pvp/TimedChest.h"

namespace POCO::Multiplayer {

// The outcome of a quick-play match for the timed chests.
struct EndGameResult : ::POCO::Misc::ReturnPackage {
    bool CrownAdded = false;
    bool TimedChestAdded = false;
    // A new record holds 0 here, so the number alone does not show that a chest was crowned;
    // CrownAdded carries that.
    std::int32_t CrownedChestSlot = 0;
    // Null in a new record; test it before use.
    std::shared_ptr<POCO::Multiplayer::TimedChest> TimedChest;
    bool NoChestsToBeCrowned = false;
    bool NoEmptyChestSlots = false;

    static constexpr auto WireKeys = Wire::Keys<EndGameResult>(
        Wire::Key<0>(&EndGameResult::CrownAdded, "CrownAdded"),
        Wire::Key<1>(&EndGameResult::TimedChestAdded, "TimedChestAdded"),
        Wire::Key<2>(&EndGameResult::CrownedChestSlot, "CrownedChestSlot"),
        Wire::Key<3>(&EndGameResult::TimedChest, "TimedChest"),
        Wire::Key<4>(&EndGameResult::NoChestsToBeCrowned, "NoChestsToBeCrowned"),
        Wire::Key<5>(&EndGameResult::NoEmptyChestSlots, "NoEmptyChestSlots"));
};

using EndGameResultFormatter = Wire::Formatter<EndGameResult>;

}  // namespace POCO::Multiplayer
