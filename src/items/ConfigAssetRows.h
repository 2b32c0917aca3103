#pragma once

// Which asset of this folder loads under which name, from which bundle and in which stages; the
// composition root (src/game/) registers them with the registry.

#include "core/registry/Alias.h"
#include "items/AlloyConfigurationAsset.h"
#include "items/ItemCollectionAsset.h"
#include "items/catalogues/RaceCollectionAsset.h"

#include <memory>
#include <string>
#include <string_view>

namespace Corvane {

template <>
struct Util::ConfigAssetRow<Units::Items::ItemCollectionAsset> {
    static constexpr std::string_view Name = "ItemCollection";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Essential;
    static constexpr unsigned Stages = Util::AliasStage::Essentials;
};
template <>
struct Util::ConfigAssetRow<Units::Items::AlloyConfigurationAsset> {
    static constexpr std::string_view Name = "AlloyConfiguration";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Essential;
    static constexpr unsigned Stages = Util::AliasStage::Essentials;
};
// The playable races and their classes, read by the boss-creation screens.
template <>
struct Util::ConfigAssetRow<Units::RaceCollectionAsset> {
    static constexpr std::string_view Name = "RaceCollection";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Misc;
    static constexpr unsigned Stages = Util::AliasStage::Rest;
};

}  // namespace Corvane
