#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Configuration {

// One of a new player's starting fragments: the fragment's id and how many.
struct InitialFragment {
    int Id{};
    int Quantity{};
};

inline void from_json(const nlohmann::json& j, InitialFragment& a) {
    Platform::Json::RequireObject(j, "InitialFragment");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Quantity", a.Quantity);
}

}  // namespace Corvane::Configuration
