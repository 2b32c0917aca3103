#pragma once

// The holder slots of this folder and the files of the authored content that fill them; the
// composition root (src/game/) registers them with the holder.

#include "core/registry/ConfigAssetHolder.h"
#include "level/flow/LocationAsset.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace Corvane {

namespace Level::Slots {
struct Locations {
    using Slot = std::vector<LocationAsset>;
};
struct GuildRaidLevels {
    using Slot = std::vector<LocationAsset>;
};
// The dependencies of the first level of each pass through the map, built on first use.
struct FirstLevelIdByPlaythrough {
    using Slot = std::unordered_map<int, std::vector<int>>;
};
}  // namespace Level::Slots

template <>
struct Utils::HolderAssetRow<Level::Slots::Locations> {
    static constexpr std::string_view Name = "Locations";
    static constexpr bool Required = false;
};
template <>
struct Utils::HolderAssetRow<Level::Slots::GuildRaidLevels> {
    static constexpr std::string_view Name = "GuildRaidLevels";
    static constexpr bool Required = false;
};

}  // namespace Corvane
