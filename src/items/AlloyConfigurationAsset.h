#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Units::Items {

// Alloy and rune rules.
class AlloyConfigurationAsset {
public:
    int RequiredRuneFragmentsPerRune{};};

inline void from_json(const nlohmann::json& j, AlloyConfigurationAsset& a) {
    Platform::Json::RequireObject(j, "AlloyConfigurationAsset");
    Platform::Json::Read(j, "RequiredRuneFragmentsPerRune", a.RequiredRuneFragmentsPerRune);
}

}  // namespace Corvane::Units::Items
