#pragma once

#include <string>

#include "core/util/SerializedDateTime.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// A timed event of the mode's shop (the soul-stone packs for gold) with the title it shows.
struct ShopEventData {
    int ShopEventType = 0;
    Util::SerializedDateTime StartDate;
    Util::SerializedDateTime EndDate;
    std::string NameKey;
};

inline void from_json(const nlohmann::json& j, ShopEventData& e) {
    Platform::Json::RequireObject(j, "ShopEventData");
    Platform::Json::Read(j, "ShopEventType", e.ShopEventType);
    Platform::Json::Read(j, "StartDate", e.StartDate);
    Platform::Json::Read(j, "EndDate", e.EndDate);
    Platform::Json::Read(j, "NameKey", e.NameKey);
}

}  // namespace Corvane::Multiplayer
