#pragma once

#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Players {

// A country the player can choose; the empty value has id 0 and no name key.
struct Country {
    int Id{};
    std::string NameKey{};};

inline void from_json(const nlohmann::json& j, Country& a) {
    Platform::Json::RequireObject(j, "Country");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "NameKey", a.NameKey);
}

}  // namespace Corvane::Players
