#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO {

// The kind of a booster; its id alone tells it. A kind below 100 is static.
enum class BoosterType : std::int32_t {
    LevelStatic = 0,
    LiveOpsStatic = 1,
    ShopStatic = 2,
    ShopDynamic = 100,
    LiveOpsDynamic = 101,
    GuildRaidDynamic = 102,
    GuildRaidTreasureDynamic = 103,
    FreeChestDynamic = 104,
};

using BoosterTypeFormatter = Wire::Formatter<BoosterType>;

}  // namespace POCO
