#pragma once

// Which asset of this folder loads under which name, from which bundle and in which stages; the
// composition root (src/game/) registers them with the registry.

#include "app/config/LocalizationConfigurationAsset.h"
#include "app/config/MiscColorsConfigurationAsset.h"
#include "app/config/MiscConfiguration.h"
#include "app/config/RankedConfigurationAsset.h"
#include "core/registry/Alias.h"
#include "core/util/ProfanityLanguages.h"
#include "player/helpers/RankedUtil.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Corvane {

template <>
struct Util::ConfigAssetRow<Configuration::MiscConfiguration> {
    static constexpr std::string_view Name = "MiscConfiguration";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Essential;
    static constexpr unsigned Stages = Util::AliasStage::Essentials;
    static void Cache();
};
template <>
struct Util::ConfigAssetRow<Configuration::MiscColorsConfigurationAsset> {
    static constexpr std::string_view Name = "MiscColorsConfiguration";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Misc;
    static constexpr unsigned Stages = Util::AliasStage::Rest;
};
template <>
struct Util::ConfigAssetRow<Configuration::RankedConfigurationAsset> {
    static constexpr std::string_view Name = "RankedConfig";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Misc;
    static constexpr unsigned Stages = Util::AliasStage::Rest;
    static void Cache();
};
template <>
struct Util::ConfigAssetRow<Configuration::LocalizationConfigurationAsset> {
    static constexpr std::string_view Name = "LocalizationConfiguration";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Localization;
    static constexpr unsigned Stages = 0u;  // loaded on demand only
};

inline void Util::ConfigAssetRow<Configuration::MiscConfiguration>::Cache() {
    auto config = Util::Alias::LoadConfigAsset<Configuration::MiscConfiguration>(true);
    Util::Alias::Set<Configuration::MiscConfiguration>(config);
    // The languages live inside the configuration and go with it.
    Util::Alias::Set<Util::ProfanityLanguages>(
        config ? std::shared_ptr<std::vector<std::string>>(config, &config->ProfanityLanguagesList) : nullptr);
}

// The ranked helpers below this layer read the first ranked level and its rewards; each caching
// replaces them with the new asset's (none without one).
inline void Util::ConfigAssetRow<Configuration::RankedConfigurationAsset>::Cache() {
    auto config = Util::Alias::LoadConfigAsset<Configuration::RankedConfigurationAsset>(true);
    Util::Alias::Set<Configuration::RankedConfigurationAsset>(config);
    Players::RankedUtil::Release();
    if (config == nullptr || config->LevelsConfig.empty()) return;
    const Configuration::RankedLevelConfig& ranked = config->LevelsConfig.front();
    Players::RankedUtil::RankedLevelId = ranked.RankedLevelId();
    Players::RankedUtil::RankedRewards = ranked.RankedRewards;
}

}  // namespace Corvane
