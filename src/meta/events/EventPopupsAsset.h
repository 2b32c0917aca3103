#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Events {

// The dated pictures of the event popups; loaded by its users without a registry entry.
class EventPopupsAsset {
};

inline void from_json(const nlohmann::json& j, EventPopupsAsset&) {
    Platform::Json::RequireObject(j, "EventPopupsAsset");
}

}  // namespace Corvane::Events
