#pragma once

#include <string>
#include <vector>

#include "items/UnitRace.h"
#include "platform/assets/AssetJson.h"
#include "units/skills/SkillInfos.h"

namespace Corvane::Tutorials {

// The boss the first level gives a new player, authored with the level ("levels/tutorial",
// "MockupPlayer"): a warrior of the given race and level whose skill bar holds the listed skills in
// order (the steps show the bar's containers by those positions). The skills are the level's own,
// not the catalogue's, so the catalogue's class lists never offer them.
struct InitialTutorialMockupPlayer {
    static constexpr const char* Folder = "levels/tutorial";
    static constexpr const char* Name = "MockupPlayer";

    std::string BossName;
    Units::UnitRace Race = Units::UnitRace::Dragon;
    int ExperienceLevel = 1;
    std::vector<Units::ActiveSkillInfo> Skills;
};

inline void from_json(const nlohmann::json& j, InitialTutorialMockupPlayer& a) {
    Platform::Json::RequireObject(j, "InitialTutorialMockupPlayer");
    Platform::Json::Read(j, "BossName", a.BossName);
    Platform::Json::Read(j, "Race", a.Race);
    Platform::Json::Read(j, "ExperienceLevel", a.ExperienceLevel);
    Platform::Json::Read(j, "Skills", a.Skills);
}

}  // namespace Corvane::Tutorials
