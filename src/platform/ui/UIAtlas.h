#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetJson.h"

namespace Platform::UI {

// A sprite atlas of the widget toolkit: the sheet's name (what a Sprite's AtlasName refers to) and the
// names of the sprites it holds.
class UIAtlas {
public:
    std::string Name;
    std::vector<std::string> Sprites;
};

// An atlas asset of a bundle: an object that may carry the atlas component. One without it reads as an
// object with no atlas (Atlas is null), not as a failed load.
class UIAtlasObject {
public:
    std::shared_ptr<UIAtlas> Atlas;
};

inline void from_json(const nlohmann::json& j, UIAtlas& a) {
    Json::RequireObject(j, "UIAtlas");
    Json::Read(j, "Name", a.Name);
    Json::Read(j, "Sprites", a.Sprites);
}

inline void from_json(const nlohmann::json& j, UIAtlasObject& a) {
    Json::RequireObject(j, "UIAtlasObject");
    if (auto it = j.find("Atlas"); it != j.end() && !it->is_null()) {
        a.Atlas = std::make_shared<UIAtlas>();
        from_json(*it, *a.Atlas);
    }
}

}  // namespace Platform::UI
