/*
 * Looks for the first of three balance values below 1 and words it as a text, or returns nullopt
 * when all of them can serve as divisors.
 */
#include "net/records/pvp/MultiplayerConfigUtil.h"

#include <array>
#include <cstdint>
#include <utility>

namespace POCO::Multiplayer {

std::optional<std::string> MultiplayerConfigUtil::Validate(const MultiplayerConfig& config) {
    const std::array<std::pair<const char*, std::int32_t>, 3> divisors{{
        {"WinStreak", config.WinStreak},
        {"OpenChestMinutesTimeWindow", config.OpenChestMinutesTimeWindow},
        {"MaxSkullsPerLeague", config.MaxSkullsPerLeague},
    }};
    // The first fault ends the loop: with WinStreak 0 and MaxSkullsPerLeague -2, only WinStreak is
    // named.
    for (const auto& [name, value] : divisors) {
        if (value <= 0) {
            return std::string("MultiplayerConfig.") + name + " must be at least 1, not " + std::to_string(value);
        }
    }
    return std::nullopt;
}

}  // namespace POCO::Multiplayer
