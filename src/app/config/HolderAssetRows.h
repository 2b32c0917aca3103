#pragma once

// The holder slot of this folder and the file of the authored content that fills it; the composition
// root (src/game/) registers it with the holder.

#include "app/config/TutorialRewardsAsset.h"
#include "core/registry/ConfigAssetHolder.h"

#include <string_view>

namespace Corvane {

template <>
struct Utils::HolderAssetRow<Configuration::TutorialRewardsAsset> {
    static constexpr std::string_view Name = "TutorialRewards";
    static constexpr bool Required = false;
};

}  // namespace Corvane
