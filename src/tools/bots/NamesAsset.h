#pragma once

#include <string>
#include <vector>

#include "platform/assets/AssetJson.h"

namespace Corvane::Tools {

// The names the bot generator joins: a first name and a surname, drawn apart.
class NamesAsset {
public:
    std::vector<std::string> FirstNames;
    std::vector<std::string> SurNames;
};

inline void from_json(const nlohmann::json& j, NamesAsset& a) {
    Platform::Json::RequireObject(j, "NamesAsset");
    Platform::Json::Read(j, "FirstNames", a.FirstNames);
    Platform::Json::Read(j, "SurNames", a.SurNames);
}

}  // namespace Corvane::Tools
