#pragma once

#include <string>

#include "platform/assets/AssetJson.h"

namespace Corvane::Gameplay::Unit::Encounters {

// An object attached to the player's boss model for a minigame: the boss dummy (attachment point) and
// the name of the attached template.
struct AdditionalVisual {
    int Dummy = 0;
    std::string Template;
};

inline void from_json(const nlohmann::json& j, AdditionalVisual& a) {
    Platform::Json::RequireObject(j, "AdditionalVisual");
    Platform::Json::Read(j, "Dummy", a.Dummy);
    Platform::Json::Read(j, "Template", a.Template);
}

}  // namespace Corvane::Gameplay::Unit::Encounters
