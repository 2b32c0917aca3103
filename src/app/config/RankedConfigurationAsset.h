#pragma once

#include "app/config/RankedLevelConfig.h"
#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Configuration {

// The ranked mode: the ranked levels (only the first is played), the asset-name formats of the flag
// and aura rewards ({0} = ranking position) and the bundle that holds them.
class RankedConfigurationAsset {
public:
    std::vector<RankedLevelConfig> LevelsConfig{};
    std::string FlagRewardPathFormat{};
    std::string FlagRewardPathSquidAMFormat{};
    std::string GfxRewardPathFormat{};
    std::string FlagRewardBundlePath{};
};

inline void from_json(const nlohmann::json& j, RankedConfigurationAsset& a) {
    Platform::Json::RequireObject(j, "RankedConfigurationAsset");
    Platform::Json::Read(j, "LevelsConfig", a.LevelsConfig);
    Platform::Json::Read(j, "FlagRewardPathFormat", a.FlagRewardPathFormat);
    Platform::Json::Read(j, "FlagRewardPathSquidAMFormat", a.FlagRewardPathSquidAMFormat);
    Platform::Json::Read(j, "GfxRewardPathFormat", a.GfxRewardPathFormat);
    Platform::Json::Read(j, "FlagRewardBundlePath", a.FlagRewardBundlePath);
}

}  // namespace Corvane::Configuration
