/*
 * Holds one row of the minion catalogue and reads it from a JSON object, key by key into the
 * member of the same name.
 */
#pragma once

#include "net/records/pvp/Rarity.h"
#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Multiplayer {

// One minion model of the minion catalogue.
class MinionGameData {
public:
    // MinionsAsset::ToDict keys on this and keeps the first entry of a repeated id. The debug bake
    // writes 0 for a minion without a matching model.
    int Id{};
    // Several models may share one archetype; the debug bake then takes the one with the lowest
    // Id.
    int ArchetypeId{};
    std::string NameKey{};
    std::string IconPath{};
    std::string ModelTemplate{};
    // Authored with the model, read by no rule of the client.
    std::string AnimationController{};
    std::vector<POCO::Multiplayer::Rarity> Rarities{};
    bool Exclusive{};
};

inline void from_json(const nlohmann::json& j, MinionGameData& a) {
    Platform::Json::RequireObject(j, "MinionGameData");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "ArchetypeId", a.ArchetypeId);
    Platform::Json::Read(j, "NameKey", a.NameKey);
    Platform::Json::Read(j, "IconPath", a.IconPath);
    Platform::Json::Read(j, "ModelTemplate", a.ModelTemplate);
    Platform::Json::Read(j, "AnimationController", a.AnimationController);
    Platform::Json::Read(j, "Rarities", a.Rarities);
    Platform::Json::Read(j, "Exclusive", a.Exclusive);
}

}  // namespace Corvane::Multiplayer
