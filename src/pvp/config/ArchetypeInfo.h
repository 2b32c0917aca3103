/*
 * Holds the authored data of a minion archetype and fills it from a JSON object, one key per
 * field. The class has no behaviour of its own, so the field initialisers and the reader below are
 * all there is to keep in step.
 */
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "net/records/pvp/MinionArchetype.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// One minion archetype: its role, base statistics, reach and walk, and the skills a minion built
// from it starts with.
class ArchetypeInfo {
public:
    int Id{};
    std::string NameKey{};
    std::string IconPath{};
    std::string ModelTemplate{};
    std::string MenuModelTemplate{};
    // The member bears the name of its type, so the type is written with its namespace to keep the
    // two apart.
    POCO::Multiplayer::MinionArchetype MinionArchetype{};
    int BaseAttack{};
    int BaseDefense{};
    int BaseHealth{};
    float BaseSpeed{};
    float BaseCritical{};
    float Range{};
    float TurningSpeed{};
    // The smallest positive float, about 1.4e-45: practically no distance, yet still greater than
    // zero in a comparison.
    float MinDistance = std::numeric_limits<float>::denorm_min();
    // Starts at the neutral factor 1 instead of 0, which would cancel whatever speed it
    // multiplies.
    float SpeedMultiplier = 1.0f;
    std::vector<std::string> SoundGroups{};
    std::string BasicAttackAsset{};
    std::vector<std::string> ActiveSkillAssets{};
    std::vector<int> PassiveSkillIds{};
    bool IsDebugArchetype{};
};

// Keys match the field names letter for letter. A field added to the class needs a line here too,
// or it keeps its initialiser whatever the JSON says.
inline void from_json(const nlohmann::json& j, ArchetypeInfo& a) {
    Platform::Json::RequireObject(j, "ArchetypeInfo");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "NameKey", a.NameKey);
    Platform::Json::Read(j, "IconPath", a.IconPath);
    Platform::Json::Read(j, "ModelTemplate", a.ModelTemplate);
    Platform::Json::Read(j, "MenuModelTemplate", a.MenuModelTemplate);
    Platform::Json::Read(j, "MinionArchetype", a.MinionArchetype);
    Platform::Json::Read(j, "BaseAttack", a.BaseAttack);
    Platform::Json::Read(j, "BaseDefense", a.BaseDefense);
    Platform::Json::Read(j, "BaseHealth", a.BaseHealth);
    Platform::Json::Read(j, "BaseSpeed", a.BaseSpeed);
    Platform::Json::Read(j, "BaseCritical", a.BaseCritical);
    Platform::Json::Read(j, "Range", a.Range);
    Platform::Json::Read(j, "TurningSpeed", a.TurningSpeed);
    Platform::Json::Read(j, "MinDistance", a.MinDistance);
    Platform::Json::Read(j, "SpeedMultiplier", a.SpeedMultiplier);
    Platform::Json::Read(j, "SoundGroups", a.SoundGroups);
    Platform::Json::Read(j, "BasicAttackAsset", a.BasicAttackAsset);
    Platform::Json::Read(j, "ActiveSkillAssets", a.ActiveSkillAssets);
    Platform::Json::Read(j, "PassiveSkillIds", a.PassiveSkillIds);
    Platform::Json::Read(j, "IsDebugArchetype", a.IsDebugArchetype);
}

}  // namespace Corvane::Multiplayer
