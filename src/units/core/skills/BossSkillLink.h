#pragma once

#include <string>

#include "platform/assets/AssetJson.h"

namespace Corvane::Gameplay::Unit::Skills::Implementation::BossSkills {

// One row of the boss skill link table: the asset path of a skill id. Not the boss's own skill list
// entry (Bosses::BossSkillLink), which shares the name.
struct BossSkillLink {
    int SkillId = 0;
    std::string SkillSOPath;
};

inline void from_json(const nlohmann::json& j, BossSkillLink& link) {
    Platform::Json::RequireObject(j, "BossSkillLink");
    Platform::Json::Read(j, "SkillId", link.SkillId);
    Platform::Json::Read(j, "SkillSOPath", link.SkillSOPath);
}

}  // namespace Corvane::Gameplay::Unit::Skills::Implementation::BossSkills
