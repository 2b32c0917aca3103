#pragma once

#include <string>

#include "platform/assets/AssetJson.h"

namespace Corvane::Gameplay::Unit::Encounters {

// A HUD element a minigame adds to the in-level default panel: the panel's widget pivot it sits at and
// the name of the element's template.
struct AdditionalPanel {
    int Pivot = 0;
    std::string Template;
};

inline void from_json(const nlohmann::json& j, AdditionalPanel& a) {
    Platform::Json::RequireObject(j, "AdditionalPanel");
    Platform::Json::Read(j, "Pivot", a.Pivot);
    Platform::Json::Read(j, "Template", a.Template);
}

}  // namespace Corvane::Gameplay::Unit::Encounters
