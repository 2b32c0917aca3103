#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Configuration {

// One of a new player's starting minerals: the mineral's id and how many.
struct InitialMineral {
    int Id{};
    int Quantity{};
};

inline void from_json(const nlohmann::json& j, InitialMineral& a) {
    Platform::Json::RequireObject(j, "InitialMineral");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Quantity", a.Quantity);
}

}  // namespace Corvane::Configuration
