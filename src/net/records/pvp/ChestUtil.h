#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/records/pvp/ChampionshipChest.h"
#include "net/records/pvp/ChestLootByRarity.h"
#include "net/records/pvp/ChestState.h"
#include "net/records/pvp/TimedChest.h"
#include "platform/time/DateTime.h"

namespace POCO::Multiplayer {

// The rules of timed chests and chest loot tables. `now` is the server clock as the last answer
// corrected it; times compare by clock reading.
class ChestUtil {
public:
    // LOCKED until the opening has started, UNLOCKED once the clock is past its end, else UNLOCKING.
    static ChestState StateOf(const TimedChest& chest, Platform::DateTime now);
    // The opening time left, rounded up to whole seconds; 0 once the end has passed.
    static std::int64_t SecondsLeft(const TimedChest& chest, Platform::DateTime now);
    // How many items a chest of this table gives: the sum of the rows' quantities (a missing list or
    // row counts nothing), kept on the table by the first call that sums to 0 or more and returned
    // from then on, whatever its rows became; a negative sum is summed again at the next call. A
    // sum beyond the 32-bit range throws std::overflow_error and keeps nothing.
    static std::int32_t TotalQuantity(const ChestLootByRarity& loot);
    // The championship chest of a league: the entries start at league 2, one per league. None for
    // a league below 2 or past the last entry.
    static std::shared_ptr<ChampionshipChest> ChampionshipChestFor(
        const std::vector<std::shared_ptr<ChampionshipChest>>& entries, std::int32_t league);
};

}  // namespace POCO::Multiplayer
