#pragma once

#include <vector>

#include "platform/assets/AssetJson.h"
#include "units/skills/SkillInfos.h"

namespace Corvane::Multiplayer {

// The passive skills of minions, by id.
class MultiplayerPassiveSkillCollection {
public:
    std::vector<Units::PassiveSkillInfo> PassiveSkillInfos{};

    // The first row of that id (none when there is none).
    const Units::PassiveSkillInfo* PassiveSkillById(int skillId) const {
        for (const auto& info : PassiveSkillInfos) {
            if (info.Id == skillId) return &info;
        }
        return nullptr;
    }
};

inline void from_json(const nlohmann::json& j, MultiplayerPassiveSkillCollection& a) {
    Platform::Json::RequireObject(j, "MultiplayerPassiveSkillCollection");
    Platform::Json::Read(j, "PassiveSkillInfos", a.PassiveSkillInfos);
}

}  // namespace Corvane::Multiplayer
