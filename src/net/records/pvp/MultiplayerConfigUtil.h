#pragma once

#include <optional>
#include <string>

#include "net/records/pvp/MultiplayerConfig.h"

namespace POCO::Multiplayer {

// Checks of the mode's balance as it loads. The crown streak, the opening-time window and the
// skulls per league rank divide in the mode's formulas, so an authored 0 (or less) would fail
// every match end, chest price and league look-up later; it is refused at once instead.
class MultiplayerConfigUtil {
public:
    // None when the configuration is usable, else a text naming the first member at fault.
    static std::optional<std::string> Validate(const MultiplayerConfig& config);
};

}  // namespace POCO::Multiplayer
