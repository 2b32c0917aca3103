#pragma once

#include <cstdint>

#include "pvp/config/MultiplayerConfiguration.h"
#include "net/records/pvp/TimedChest.h"
#include "platform/time/DateTime.h"
#include "pvp/config/TimedChestConfigAsset.h"
#include "pvp/config/TimedChestData.h"

namespace Corvane::Multiplayer {

// The timed chests' rules the chest popup and the home's slots share. `now` is the server clock as
// the last answer corrected it.
class ChestGUIUtil {
public:
    // The rubies to open a chest at once for the seconds it still has to wait: the configured cost
    // of a time window for each window, in single precision in that order, rounded up. A wait
    // that is over (or a window of no minutes) costs 0: a price below 0 would pay the opener.
    static int OpenChestCost(const MultiplayerConfiguration& config, std::int64_t secondsLeft);
    // The price of this chest now: the time left to its end once it opens, else its rarity's whole
    // opening time; 0 for no chest or a rarity the configuration lacks.
    static int GetOpenChestCost(const POCO::Multiplayer::TimedChest* chest, Platform::DateTime now,
                                const MultiplayerConfiguration& config, const TimedChestConfigAsset& chests);
    // The first configured entry of the rarity; none when the configuration lacks it.
    static const TimedChestData* GetChestDataByRarity(const TimedChestConfigAsset& chests, POCO::Multiplayer::Rarity rarity);
};

}  // namespace Corvane::Multiplayer
