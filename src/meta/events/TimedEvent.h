#pragma once

#include <string>

#include "net/records/config/EventModel.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Events {

// One timed event as the calendar hands it out: the server's event fields with its picture and
// texts. The calendar only ever returns copies whose dates it has set; a template's own dates are
// never read.
struct TimedEvent : POCO::EventModel {
    // The part after the first "/" names the picture in the bundle "sprites/events".
    std::string TexturePath;
    std::string NameKey;
    std::string DescriptionKey;

    TimedEvent Clone() const { return *this; }
};

inline void from_json(const nlohmann::json& j, TimedEvent& e) {
    Platform::Json::RequireObject(j, "TimedEvent");
    Platform::Json::Read(j, "Id", e.Id);
    Platform::Json::Read(j, "EventType", e.EventType);
    Platform::Json::Read(j, "Multiplier", e.Multiplier);
    Platform::Json::Read(j, "TexturePath", e.TexturePath);
    Platform::Json::Read(j, "NameKey", e.NameKey);
    Platform::Json::Read(j, "DescriptionKey", e.DescriptionKey);
}

}  // namespace Corvane::Events
