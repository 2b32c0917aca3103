/*
 * Holds one authored minion as plain values and fills it from a JSON object whose keys match the
 * field names.
 */
#pragma once

#include <string>
#include <vector>

#include "net/records/pvp/Buff.h"
#include "net/records/pvp/Rarity.h"
#include "platform/assets/AssetJson.h"
#include "pvp/config/BuffConfigJson.h"

namespace Corvane::Multiplayer {

// A minion a tutorial's chest was authored to hold.
struct TutorialMinion {
    // Numbers start at zero and the rarity at Common, so a newly made minion has defined values
    // before anything is read into it.
    int ArchetypeId = 0;
    int Experience = 0;
    int Level = 0;
    int League = 0;
    int ModelId = 0;
    POCO::Multiplayer::Rarity Rarity = POCO::Multiplayer::Rarity::Common;
    int AttackDV = 0;
    int HealthDV = 0;
    int SpeedDV = 0;
    int CriticalDV = 0;
    std::vector<POCO::Multiplayer::Buff> Buffs;
    // Active skills are listed as strings and passive ones as numbers, so the two JSON lists need
    // different element types.
    std::vector<std::string> ActiveSkillAssets;
    std::vector<int> PassiveSkillIds;
};

// The keys are literals separate from the member names: renaming a member does not rename the key
// that stored assets use.
inline void from_json(const nlohmann::json& j, TutorialMinion& m) {
    Platform::Json::RequireObject(j, "TutorialMinion");
    Platform::Json::Read(j, "ArchetypeId", m.ArchetypeId);
    Platform::Json::Read(j, "Experience", m.Experience);
    Platform::Json::Read(j, "Level", m.Level);
    Platform::Json::Read(j, "League", m.League);
    Platform::Json::Read(j, "ModelId", m.ModelId);
    Platform::Json::Read(j, "Rarity", m.Rarity);
    Platform::Json::Read(j, "AttackDV", m.AttackDV);
    Platform::Json::Read(j, "HealthDV", m.HealthDV);
    Platform::Json::Read(j, "SpeedDV", m.SpeedDV);
    Platform::Json::Read(j, "CriticalDV", m.CriticalDV);
    Platform::Json::Read(j, "Buffs", m.Buffs);
    Platform::Json::Read(j, "ActiveSkillAssets", m.ActiveSkillAssets);
    Platform::Json::Read(j, "PassiveSkillIds", m.PassiveSkillIds);
}

}  // namespace Corvane::Multiplayer
