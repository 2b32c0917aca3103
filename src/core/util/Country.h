#pragma once

#include <string>

#include "core/util/LocalizedText.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::GeographicLocation {

// A country of the configuration's list; guild records and requests carry its Id. The empty value
// has id 0 and no name key.
struct Country {
    int Id{};
    std::string NameKey{};

    // Looked up on every read, so it follows a change of language.
    std::string Name() const {
        return Util::LocalizedText::Get(NameKey);
    }
};

inline void from_json(const nlohmann::json& j, Country& a) {
    Platform::Json::RequireObject(j, "Country");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "NameKey", a.NameKey);
}

}  // namespace Corvane::GeographicLocation
