/*
 * Holds one attribute as a current and a default value, read from a JSON object. BossInformation
 * writes its computed totals to both, and AttributeIndexCache::Total reads the default value.
 */
#pragma once

#include "items/attributes/AttributeIndex.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Units::Attributes {

// The catalogue form of a unit attribute.
struct Attribute {
    AttributeIndex Index = AttributeIndex::None;
    float CurrentValue{};
    float DefaultValue{};};

inline void from_json(const nlohmann::json& j, Attribute& a) {
    Platform::Json::RequireObject(j, "Attribute");
    Platform::Json::Read(j, "Index", a.Index);
    Platform::Json::Read(j, "CurrentValue", a.CurrentValue);
    Platform::Json::Read(j, "DefaultValue", a.DefaultValue);
}

}  // namespace Corvane::Units::Attributes
