#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Events {

// The rotation of timed events.
class EventsSettingsAsset {
};

inline void from_json(const nlohmann::json& j, EventsSettingsAsset&) {
    Platform::Json::RequireObject(j, "EventsSettingsAsset");
}

}  // namespace Corvane::Events
