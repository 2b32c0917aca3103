#pragma once

#include "units/core/attributes/AttributeIndex.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Units::Attributes {

// A signed contribution of an item, mineral or set bonus to one attribute; None contributes nothing.
struct AttributeEffect {
    AttributeIndex Type = AttributeIndex::None;
    float Value{};

    friend bool operator==(const AttributeEffect&, const AttributeEffect&) = default;
};

inline void from_json(const nlohmann::json& j, AttributeEffect& a) {
    Platform::Json::RequireObject(j, "AttributeEffect");
    Platform::Json::Read(j, "Type", a.Type);
    Platform::Json::Read(j, "Value", a.Value);
}

}  // namespace Corvane::Units::Attributes
