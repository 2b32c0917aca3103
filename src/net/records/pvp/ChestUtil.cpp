/*
 * Derives a timed chest's state and remaining time from a clock the caller passes in, counts a
 * loot table's items and finds a league's championship chest. The functions keep no state of their
 * own; the one thing they write is the total cached on the loot table.
 */
#include "net/records/pvp/ChestUtil.h"

#include <limits>
#include <stdexcept>

#include "platform/time/TimeSpan.h"

namespace POCO::Multiplayer {

ChestState ChestUtil::StateOf(const TimedChest& chest, Platform::DateTime now) {
    if (!chest.OpeningStarted) {
        return ChestState::LOCKED;
    }
    // At the exact end tick the chest is still UNLOCKING, although SecondsLeft already returns 0.
    return now > chest.EndDate ? ChestState::UNLOCKED : ChestState::UNLOCKING;
}

std::int64_t ChestUtil::SecondsLeft(const TimedChest& chest, Platform::DateTime now) {
    const std::int64_t ticks = chest.EndDate.Ticks() - now.Ticks();
    if (ticks <= 0) {
        return 0;
    }
    const std::int64_t perSecond = Platform::TimeSpan::TicksPerSecond;
    // Any remainder adds one second: 2.1 seconds left gives 2 + 1 = 3, while exactly 2 seconds
    // gives 2.
    return ticks / perSecond + (ticks % perSecond != 0 ? 1 : 0);
}

std::int32_t ChestUtil::TotalQuantity(const ChestLootByRarity& loot) {
    if (loot._totalQuantity >= 0) return loot._totalQuantity;
    std::int64_t total = 0;
    if (loot.ConfigByRarity) {
        for (const auto& row : *loot.ConfigByRarity) {
            if (row) {
                total += row->Quantity;
            }
            // The 64-bit sum is tested after each row, so it cannot wrap itself, and a running
            // total that leaves the range throws even if later negative rows would bring it back.
            if (total > std::numeric_limits<std::int32_t>::max() || total < std::numeric_limits<std::int32_t>::min()) {
                throw std::overflow_error("the quantities of a chest loot table leave the 32-bit range");
            }
        }
    }
    loot._totalQuantity = static_cast<std::int32_t>(total);
    return loot._totalQuantity;
}

std::shared_ptr<ChampionshipChest> ChestUtil::ChampionshipChestFor(
    const std::vector<std::shared_ptr<ChampionshipChest>>& entries, std::int32_t league) {
    // Widened before subtracting so that the lowest 32-bit league cannot overflow. League 2 gives
    // index 0; league 1 gives -1 and so no chest.
    const std::int64_t index = static_cast<std::int64_t>(league) - 2;
    if (index < 0 || index >= static_cast<std::int64_t>(entries.size())) {
        return nullptr;
    }
    return entries[static_cast<std::size_t>(index)];
}

}  // namespace POCO::Multiplayer
