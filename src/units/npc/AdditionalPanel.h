#pragma once

#include <string>

#include "platform/assets/AssetJson.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Pivot.h"

namespace Corvane::Gameplay {

// A panel of a minigame (its counter, timer or visuals) that the level's display places at one of
// its anchors: where it goes, the template it is copied from, and the name the minigame
// configuration gives that template (the display finds the template by it when none is joined).
struct AdditionalPanel {
    Platform::UI::Pivot Pivot = Platform::UI::Pivot::Top;
    Platform::ObjectRef<Platform::GameObject> Prefab;
    std::string Template{};
};

// {"Pivot": 0..8, "Template": "name"}; an authored panel without a pivot sits at the top left. A
// pivot outside the nine anchors is an error of the asset.
inline void from_json(const nlohmann::json& j, AdditionalPanel& a) {
    Platform::Json::RequireObject(j, "AdditionalPanel");
    int pivot = 0;
    Platform::Json::Read(j, "Pivot", pivot);
    if (pivot < static_cast<int>(Platform::UI::Pivot::TopLeft) || pivot > static_cast<int>(Platform::UI::Pivot::BottomRight)) {
        throw nlohmann::json::out_of_range::create(406, "AdditionalPanel Pivot " + std::to_string(pivot) + " is not an anchor", &j);
    }
    a.Pivot = static_cast<Platform::UI::Pivot>(pivot);
    Platform::Json::Read(j, "Template", a.Template);
}

}  // namespace Corvane::Gameplay
