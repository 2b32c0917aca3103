#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "items/EquipmentElement.h"
#include "items/EquipmentTier.h"
#include "items/minerals/MineralTypes.h"
#include "platform/assets/AssetJson.h"
#include "platform/assets/MathJson.h"
#include "platform/math/Color.h"

namespace Corvane::Units::Items {

// A name text key chosen by a value band [MinBonus, MaxBonus).
struct AlloyEnhancer {
    std::string Name;
    float MinBonus{};
    float MaxBonus{};
    bool Holds(float value) const { return MinBonus <= value && value < MaxBonus; }
};

// The suffix choices of one combination of regular mineral types.
struct NamedAlloy {
    Minerals::MineralTypes Types;
    std::vector<AlloyEnhancer> Names;
};

struct RuneColor {
    EquipmentElement Element = EquipmentElement::Regular;
    Platform::Color Color{};
};

struct RunePrefix {
    EquipmentElement Element = EquipmentElement::Regular;
    EquipmentTier Tier = EquipmentTier::None;
    std::string PrefixKey;
};

// Alloy and rune rules: fragments per rune, rune colours and name prefixes, the suffix choices per
// combination of regular types and the prefix choices by total enhancement.
class AlloyConfigurationAsset {
public:
    int RequiredRuneFragmentsPerRune{};
    std::vector<RuneColor> RuneColors;
    std::vector<RunePrefix> RunePrefixes;
    std::vector<NamedAlloy> Alloys;
    std::vector<AlloyEnhancer> AlloyEnhancers;

    using AlloyDictionary = std::unordered_map<Minerals::MineralTypes, std::vector<AlloyEnhancer>,
                                               Minerals::MineralsComparer, Minerals::MineralsComparer>;
    // Built from Alloys on first use; a combination listed twice keeps its first entry, with an error.
    const AlloyDictionary& AlloysDictionary() const;
    // The one comparer every alloy-name table shares; MineralsComparer() answers it.
    static constexpr Minerals::MineralsComparer MineralsComparerInstance{};
    static const Minerals::MineralsComparer& MineralsComparer();

private:
    mutable std::optional<AlloyDictionary> _alloysDictionary;
};

inline void from_json(const nlohmann::json& j, AlloyEnhancer& a) {
    Platform::Json::RequireObject(j, "AlloyEnhancer");
    Platform::Json::Read(j, "Name", a.Name);
    Platform::Json::Read(j, "MinBonus", a.MinBonus);
    Platform::Json::Read(j, "MaxBonus", a.MaxBonus);
}
inline void from_json(const nlohmann::json& j, NamedAlloy& a) {
    Platform::Json::RequireObject(j, "NamedAlloy");
    Platform::Json::Read(j, "Types", a.Types);
    Platform::Json::Read(j, "Names", a.Names);
}
inline void from_json(const nlohmann::json& j, RuneColor& a) {
    Platform::Json::RequireObject(j, "RuneColor");
    Platform::Json::Read(j, "Element", a.Element);
    Platform::Json::Read(j, "Color", a.Color);
}
inline void from_json(const nlohmann::json& j, RunePrefix& a) {
    Platform::Json::RequireObject(j, "RunePrefix");
    Platform::Json::Read(j, "Element", a.Element);
    Platform::Json::Read(j, "Tier", a.Tier);
    Platform::Json::Read(j, "PrefixKey", a.PrefixKey);
}
inline void from_json(const nlohmann::json& j, AlloyConfigurationAsset& a) {
    Platform::Json::RequireObject(j, "AlloyConfigurationAsset");
    Platform::Json::Read(j, "RequiredRuneFragmentsPerRune", a.RequiredRuneFragmentsPerRune);
    Platform::Json::Read(j, "RuneColors", a.RuneColors);
    Platform::Json::Read(j, "RunePrefixes", a.RunePrefixes);
    Platform::Json::Read(j, "Alloys", a.Alloys);
    Platform::Json::Read(j, "AlloyEnhancers", a.AlloyEnhancers);
}

}  // namespace Corvane::Units::Items
