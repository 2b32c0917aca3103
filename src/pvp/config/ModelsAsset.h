#pragma once

#include <string>

#include "core/collections/SerializableDictionary.h"
#include "items/UnitRace.h"
#include "platform/assets/AssetJson.h"
#include "pvp/config/ModelConfiguration.h"

namespace Corvane::Multiplayer {

// The boss's template and a model for each race: {"BossTemplate": name, "Models": {"keys": [race,
// ...], "values": [{"Type": {...}, "Template": name}, ...]}}; a missing dictionary stays empty.
class ModelsAsset {
public:
    std::string BossTemplate;
    SerializableDictionary<Units::UnitRace, ModelConfiguration> Models;
};

inline void from_json(const nlohmann::json& j, ModelsAsset& a) {
    Platform::Json::RequireObject(j, "ModelsAsset");
    Platform::Json::Read(j, "BossTemplate", a.BossTemplate);
    Platform::Json::Read(j, "Models", a.Models);
}

}  // namespace Corvane::Multiplayer
