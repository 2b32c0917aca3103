#pragma once

#include "platform/assets/AssetJson.h"
#include "pvp/config/ActiveSkillExtraDescriptionColorSetting.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Corvane::Multiplayer {

// The cooldowns of the active skills of minions and the colours of their description values.
class MultiplayerActiveSkillAsset {
public:
    std::vector<ActiveSkillExtraDescriptionColorSetting> ColorSettings{};
    std::vector<MultiplayerActiveSkillGameData> ActiveSkills{};

    // Skill asset name to row, in list order; a repeated name keeps its first row.
    std::unordered_map<std::string, MultiplayerActiveSkillGameData> ToDictionary() const {
        std::unordered_map<std::string, MultiplayerActiveSkillGameData> byName;
        for (const auto& row : ActiveSkills) byName.emplace(row.SkillName, row);
        return byName;
    }

    // Name of the value kind ("DURATION") to its colour.
    std::unordered_map<std::string, Platform::Color> ColorsToDictionary() const {
        std::unordered_map<std::string, Platform::Color> byKind;
        for (const auto& setting : ColorSettings) byKind.emplace(SkillExtraInformationName(setting.ExtraInformation), setting.Color);
        return byKind;
    }
};

inline void from_json(const nlohmann::json& j, MultiplayerActiveSkillAsset& a) {
    Platform::Json::RequireObject(j, "MultiplayerActiveSkillAsset");
    Platform::Json::Read(j, "ColorSettings", a.ColorSettings);
    Platform::Json::Read(j, "ActiveSkills", a.ActiveSkills);
}

}  // namespace Corvane::Multiplayer
