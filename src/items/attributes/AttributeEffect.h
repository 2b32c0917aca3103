#pragma once

#include "items/attributes/AttributeIndex.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Units::Attributes {

// The catalogue form of an attribute effect.
struct AttributeEffect {
    AttributeIndex Type = AttributeIndex::None;
    float Value{};};

inline void from_json(const nlohmann::json& j, AttributeEffect& a) {
    Platform::Json::RequireObject(j, "AttributeEffect");
    Platform::Json::Read(j, "Type", a.Type);
    Platform::Json::Read(j, "Value", a.Value);
}

}  // namespace Corvane::Units::Attributes
