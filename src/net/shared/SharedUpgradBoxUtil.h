#pragma once

#include <cstdint>

#include "platform/time/DateTime.h"

namespace SharedUtil::Multiplayer {

// This week's group of guild-raid rewards; the index moves on every Wednesday at 16:00 UTC.
class SharedUpgradBoxUtil {
public:
    // From the device clock.
    static std::int32_t GetGuildRaidUpgradeBoxIndex(std::int32_t upgradeBoxesToGuildRaidSize);
    static std::int32_t GetGuildRaidUpgradeBoxIndex(std::int32_t upgradeBoxesToGuildRaidSize, Platform::DateTime utcNow);
};

}  // namespace SharedUtil::Multiplayer
