#pragma once

#include "app/config/RankedLevelConfig.h"
#include "platform/assets/AssetJson.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform {
class GameObject;
}

namespace Corvane::Units {
class UnitType;
}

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

    using TemplateLoaded = std::function<void(Platform::GameObject* visualTemplate)>;
    // The flag of a ranking position for a boss of that type (Squid archers and mages wear their own
    // form), and the aura of a position, from the bundle of both; nothing arrives for a name the
    // position does not fit or without a content source.
    void GetFlagTemplate(const Units::UnitType& unitType, int position, TemplateLoaded loaded) const;
    void GetAuraGfxTemplate(int position, TemplateLoaded loaded) const;

    // The asset name of a format for a position; empty (logged) when the format does not fit.
    static std::string AssetName(const std::string& format, int position);

private:
    void LoadTemplate(const std::string& format, int position, TemplateLoaded loaded) const;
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
