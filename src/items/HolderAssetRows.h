/*
 * Ties types to named entries of the configuration holder at compile time. A slot struct is an
 * empty tag that serves as the key in calls such as holder.Get<Slots::AllEquipmentSets>(), and its
 * Slot alias states the type kept under it. The row specialisations further down give each key its
 * name and say whether it must be present.
 */
#pragma once

// The holder slots of this folder and the files of the authored content that fill them; the
// composition root (src/game/) registers them with the holder.

#include "core/registry/ConfigAssetHolder.h"
#include "items/AlloyConfigurationAsset.h"
#include "items/EquipmentSetAsset.h"
#include "items/minerals/MineralAsset.h"
#include "items/minerals/MineralByIdDictionary.h"
#include "items/minerals/MineralByTypeDictionary.h"
#include "items/minerals/MineralFragmentAsset.h"

#include <string_view>
#include <vector>

namespace Corvane {

namespace Units::Items::Slots {
// A tag gives the entry a name of its own, which a bare vector type could not do if two entries
// held the same type.
struct AllEquipmentSets {
    using Slot = std::vector<EquipmentSetAsset>;
};
}  // namespace Units::Items::Slots

namespace Minerals::Slots {
struct Minerals {
    using Slot = std::vector<MineralAsset>;
};
// ItemLookup::GetMineralById searches this dictionary, while the fragment tooltip scans the plain
// Minerals list, so an id has to be in both for both look-ups to find it.
struct MineralsDictionary {
    using Slot = MineralByIdDictionary;
};
struct MineralsByTypeDictionary {
    using Slot = MineralByTypeDictionary;
};
struct MineralFragments {
    using Slot = std::vector<MineralFragmentAsset>;
};
}  // namespace Minerals::Slots

// This asset type is its own key, without a tag struct.
template <>
struct Utils::HolderAssetRow<Units::Items::AlloyConfigurationAsset> {
    static constexpr std::string_view Name = "AlloyConfiguration";
    // Since the entry is optional, readers test the result of Get before using it; ItemLookup then
    // counts 0 fragments per rune.
    static constexpr bool Required = false;
};
template <>
struct Utils::HolderAssetRow<Units::Items::Slots::AllEquipmentSets> {
    static constexpr std::string_view Name = "AllEquipmentSets";
    static constexpr bool Required = false;
};
template <>
struct Utils::HolderAssetRow<Minerals::Slots::Minerals> {
    static constexpr std::string_view Name = "Minerals";
    static constexpr bool Required = false;
};
template <>
struct Utils::HolderAssetRow<Minerals::Slots::MineralsDictionary> {
    static constexpr std::string_view Name = "MineralsDictionary";
    static constexpr bool Required = false;
};
template <>
struct Utils::HolderAssetRow<Minerals::Slots::MineralsByTypeDictionary> {
    static constexpr std::string_view Name = "MineralsByTypeDictionary";
    static constexpr bool Required = false;
};
template <>
struct Utils::HolderAssetRow<Minerals::Slots::MineralFragments> {
    static constexpr std::string_view Name = "MineralFragments";
    static constexpr bool Required = false;
};

}  // namespace Corvane
