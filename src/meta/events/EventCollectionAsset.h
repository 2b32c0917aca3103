#pragma once

#include <vector>

#include "core/util/SerializedDateTime.h"
#include "meta/events/TimedEvent.h"
#include "net/records/config/TimedEventConfig.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Events {

// The rotation of timed events: from ReferenceDate on, the entries of Sequence follow each other
// for their days and start again after the last; List gives each event type its texts, picture and
// multiplier.
class EventCollectionAsset {
public:
    Util::SerializedDateTime ReferenceDate;
    std::vector<POCO::Misc::TimedEventConfig> Sequence;
    std::vector<TimedEvent> List;
};

namespace Detail {
inline void ReadEventEntry(const nlohmann::json& j, POCO::Misc::TimedEventConfig& entry) {
    Platform::Json::RequireObject(j, "TimedEventConfig");
    Platform::Json::Read(j, "EventType", entry.EventType);
    Platform::Json::Read(j, "Duration", entry.Duration);
}
}  // namespace Detail

inline void from_json(const nlohmann::json& j, EventCollectionAsset& a) {
    Platform::Json::RequireObject(j, "EventCollectionAsset");
    Platform::Json::Read(j, "ReferenceDate", a.ReferenceDate);
    a.Sequence.clear();
    if (auto it = j.find("Sequence"); it != j.end() && it->is_array()) {
        for (const auto& entry : *it) Detail::ReadEventEntry(entry, a.Sequence.emplace_back());
    }
    Platform::Json::Read(j, "List", a.List);
}

}  // namespace Corvane::Events
