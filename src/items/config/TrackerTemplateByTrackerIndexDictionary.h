#pragma once

#include <string>

#include "core/collections/SerializableDictionary.h"

namespace Corvane::Configuration {

// The screen-edge tracker template of each kind of tracker: a tracker index (the level's
// `TrackerIndex` value) to the name of the tracker template the level's tracker handler carries.
class TrackerTemplateByTrackerIndexDictionary : public SerializableDictionary<int, std::string> {};

inline void from_json(const nlohmann::json& j, TrackerTemplateByTrackerIndexDictionary& d) {
    from_json(j, static_cast<SerializableDictionary<int, std::string>&>(d));
}

}  // namespace Corvane::Configuration
