#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/util/SerializedDateTime.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Events {

// One sprite of an event's atlas, with the size a snapping sprite takes from it.
struct EventAtlasSprite {
    std::string Name;
    int Width = 0;
    int Height = 0;
};

// The sprite atlas an event dresses the lair in: the sheet's name and the sprites it holds.
struct EventAtlas {
    std::string Name;
    std::vector<EventAtlasSprite> Sprites;

    const EventAtlasSprite* Find(const std::string& sprite) const {
        for (const EventAtlasSprite& s : Sprites) {
            if (s.Name == sprite) return &s;
        }
        return nullptr;
    }
};

// A themed look of the lair: its atlas, current while its playthrough is available (an index above
// 0) or else between its dates (the end excluded).
struct EventData {
    std::optional<EventAtlas> Atlas;
    int PlaythroughIndex = 0;
    Util::SerializedDateTime StartDate;
    Util::SerializedDateTime EndDate;
};

// The themed looks of the lair, in the order that decides between two current ones (the later wins).
class EventsSettingsAsset {
public:
    std::vector<EventData> Events;
};

inline void from_json(const nlohmann::json& j, EventAtlasSprite& s) {
    Platform::Json::RequireObject(j, "EventAtlasSprite");
    Platform::Json::Read(j, "Name", s.Name);
    Platform::Json::Read(j, "Width", s.Width);
    Platform::Json::Read(j, "Height", s.Height);
}

inline void from_json(const nlohmann::json& j, EventAtlas& a) {
    Platform::Json::RequireObject(j, "EventAtlas");
    Platform::Json::Read(j, "Name", a.Name);
    Platform::Json::Read(j, "Sprites", a.Sprites);
}

inline void from_json(const nlohmann::json& j, EventData& e) {
    Platform::Json::RequireObject(j, "EventData");
    if (auto it = j.find("Atlas"); it != j.end() && !it->is_null()) e.Atlas = it->get<EventAtlas>();
    Platform::Json::Read(j, "PlaythroughIndex", e.PlaythroughIndex);
    Platform::Json::Read(j, "StartDate", e.StartDate);
    Platform::Json::Read(j, "EndDate", e.EndDate);
}

inline void from_json(const nlohmann::json& j, EventsSettingsAsset& a) {
    Platform::Json::RequireObject(j, "EventsSettingsAsset");
    Platform::Json::Read(j, "Events", a.Events);
}

}  // namespace Corvane::Events
