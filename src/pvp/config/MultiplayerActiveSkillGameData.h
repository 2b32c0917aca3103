#pragma once

#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

#include "pvp/skills/ActiveSkillEffect.h"

namespace Corvane::Multiplayer {

// The cooldowns of one active skill of minions, keyed by the skill's asset name.
class MultiplayerActiveSkillGameData {
public:
    std::string SkillName{};
    float Cooldown{};
    float InitialCooldown{};
    float Multiplier{};
    // The values the skill's description shows.
    std::vector<ActiveSkillEffect> ActiveSkillAditionalInformation{};
};

inline void from_json(const nlohmann::json& j, MultiplayerActiveSkillGameData& a) {
    Platform::Json::RequireObject(j, "MultiplayerActiveSkillGameData");
    Platform::Json::Read(j, "SkillName", a.SkillName);
    Platform::Json::Read(j, "Cooldown", a.Cooldown);
    Platform::Json::Read(j, "InitialCooldown", a.InitialCooldown);
    Platform::Json::Read(j, "Multiplier", a.Multiplier);
    Platform::Json::Read(j, "ActiveSkillAditionalInformation", a.ActiveSkillAditionalInformation);
}

}  // namespace Corvane::Multiplayer
