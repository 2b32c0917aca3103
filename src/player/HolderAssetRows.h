#pragma once

// The holder slots of this folder and the files of the authored content that fill them; the
// composition root (src/game/) registers them with the holder.

#include "core/registry/ConfigAssetHolder.h"
#include "player/Country.h"
#include "player/GeographicLocationAsset.h"
#include "player/model/AvatarCollection.h"
#include "player/model/FriendBonuses.h"

#include <string_view>
#include <unordered_map>

namespace Corvane {

namespace Players::Slots {
// The countries of the geographic location by id, built on first use.
struct CountryById {
    using Slot = std::unordered_map<int, Country>;
};
}  // namespace Players::Slots

template <>
struct Utils::HolderAssetRow<Players::GeographicLocationAsset> {
    static constexpr std::string_view Name = "GeographicLocation";
    static constexpr bool Required = false;
};

template <>
struct Utils::HolderAssetRow<Players::AvatarCollection> {
    static constexpr std::string_view Name = "AvatarCollection";
    static constexpr bool Required = false;
};

template <>
struct Utils::HolderAssetRow<Players::FriendBonuses> {
    static constexpr std::string_view Name = "FriendBonuses";
    static constexpr bool Required = false;
};

}  // namespace Corvane
