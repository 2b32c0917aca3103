#pragma once

#include <vector>

#include "platform/assets/AssetJson.h"
#include "units/skills/SkillInfos.h"

namespace Corvane::Units {

// The catalogue of the bosses' active, passive, level-bound, trinket and guild skills with the
// guild-skill point rules. Read-only for the run; entries are shared, never copied. Every look-up
// returns the first match in list order, or none.
class SkillCollectionAsset {
public:
    std::vector<ActiveSkillInfo> ActiveSkillInfos;
    std::vector<PassiveSkillInfo> PassiveSkillInfos;
    std::vector<DynamicSkillInfo> DynamicSkillInfos;
    std::vector<TrinketSkillInfo> TrinketSkillInfos;
    std::vector<GuildSkillInfo> GuildSkillInfos;
    std::vector<GuildSkillConfigByAttribute> GuildConfigByAttribute;
    int MaxPointsPerWeek{};
    std::vector<int> GuildSkillTotalTrophiesToGainNextPoint;
    std::vector<int> GuildSkillTotalContribuitionPerLevel;

    const ActiveSkillInfo* GetInitialSkill(BossClass bossClass) const;
    const ActiveSkillInfo* ActiveSkillById(int skillId) const;
    const PassiveSkillInfo* PassiveSkillById(int skillId) const;
    // The active skill with that id, else the passive one.
    const ISkillInfo* AnySkillById(int skillId) const;
    // The class's active skill at that tree place, else its passive one.
    const ISkillInfo* AnySkillByPosition(BossClass bossClass, int skillPosition) const;
    std::vector<const ActiveSkillInfo*> GetBasicAttacks(BossClass bossClass) const;
    static int GetPassiveSkillInstanceIndex(int skillId, const std::vector<PassiveSkillInstance>& skills);
    const GuildSkillInfo* GetGuildSkillById(int id) const;
    std::vector<const GuildSkillInfo*> GetAllGuildSkillsByLineType(GuildSkillTLineType lineType) const;
    const GuildSkillConfigByAttribute* GetGuildSkillInfoByAttribute(AttributeType attributeType) const;
    const TrinketSkillInfo* TrinketSkillById(int skillId) const;
    const TrinketSkillInfo* TrinketSkillByTrinketId(int trinketId) const;
    // Every skill of the catalogue under the common interface: the active, passive, trinket and guild
    // skills, each list in catalogue order. The entries are the catalogue's own.
    std::vector<const ISkillInfo*> AllSkillInfos() const;
};

inline void from_json(const nlohmann::json& j, SkillCollectionAsset& a) {
    Platform::Json::RequireObject(j, "SkillCollectionAsset");
    Platform::Json::Read(j, "ActiveSkillInfos", a.ActiveSkillInfos);
    Platform::Json::Read(j, "PassiveSkillInfos", a.PassiveSkillInfos);
    Platform::Json::Read(j, "DynamicSkillInfos", a.DynamicSkillInfos);
    Platform::Json::Read(j, "TrinketSkillInfos", a.TrinketSkillInfos);
    Platform::Json::Read(j, "GuildSkillInfos", a.GuildSkillInfos);
    Platform::Json::Read(j, "GuildConfigByAttribute", a.GuildConfigByAttribute);
    Platform::Json::Read(j, "MaxPointsPerWeek", a.MaxPointsPerWeek);
    Platform::Json::Read(j, "GuildSkillTotalTrophiesToGainNextPoint", a.GuildSkillTotalTrophiesToGainNextPoint);
    Platform::Json::Read(j, "GuildSkillTotalContribuitionPerLevel", a.GuildSkillTotalContribuitionPerLevel);
}

}  // namespace Corvane::Units
