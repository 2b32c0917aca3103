#pragma once

#include <string>
#include <vector>

#include "platform/assets/AssetJson.h"

namespace Corvane::Units {

// The localisation keys of the names of one kind of unit (its specific code).
struct NpcName {
    int Specific = 0;
    std::vector<std::string> Names;
};

inline void from_json(const nlohmann::json& j, NpcName& n) {
    Platform::Json::RequireObject(j, "NpcName");
    Platform::Json::Read(j, "Specific", n.Specific);
    Platform::Json::Read(j, "Names", n.Names);
}

}  // namespace Corvane::Units
