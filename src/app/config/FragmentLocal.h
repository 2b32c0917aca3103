#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetJson.h"

namespace Corvane::Configuration {

// A count of one equipment's recipe fragments, as the tutorial rewards' format carries it.
struct FragmentLocal {
    std::int32_t Id = 0;
    std::int32_t Quantity = 0;

    FragmentLocal() = default;
    explicit FragmentLocal(std::int32_t id) : Id(id) {}
};

// {"Id", "Quantity"}; a field left out keeps its default, one of the wrong kind refuses the document.
inline void from_json(const nlohmann::json& j, FragmentLocal& f) {
    Platform::Json::RequireObject(j, "FragmentLocal");
    Platform::Json::Read(j, "Id", f.Id);
    Platform::Json::Read(j, "Quantity", f.Quantity);
}

inline void to_json(nlohmann::json& j, const FragmentLocal& f) { j = nlohmann::json{{"Id", f.Id}, {"Quantity", f.Quantity}}; }

}  // namespace Corvane::Configuration
