#pragma once

#include "units/core/attributes/AttributeIndex.h"
#include "platform/assets/AssetJson.h"

#include <vector>

namespace Corvane::Units::Attributes {

// The catalogue form of a unit attribute.
// One attribute of a boss with the value in use and the value it returns to.
struct Attribute {
    AttributeIndex Index = AttributeIndex::None;
    float CurrentValue{};
    float DefaultValue{};

    void ToDefaultValue() { CurrentValue = DefaultValue; }
    Attribute Clone() const { return *this; }

    // Adds to each attribute of a1 the first attribute of a2 with the same index; returns a1.
    static std::vector<Attribute>& Add(std::vector<Attribute>& a1, const std::vector<Attribute>& a2) {
        for (auto& attribute : a1) {
            for (const auto& other : a2) {
                if (other.Index != attribute.Index) continue;
                attribute.DefaultValue += other.DefaultValue;
                attribute.CurrentValue += other.CurrentValue;
                break;
            }
        }
        return a1;
    }
    // Multiplies both values of every attribute of a1; returns a1.
    static std::vector<Attribute>& Multiply(std::vector<Attribute>& a1, float quantity) {
        for (auto& attribute : a1) {
            attribute.DefaultValue *= quantity;
            attribute.CurrentValue *= quantity;
        }
        return a1;
    }
};

inline void from_json(const nlohmann::json& j, Attribute& a) {
    Platform::Json::RequireObject(j, "Attribute");
    Platform::Json::Read(j, "Index", a.Index);
    Platform::Json::Read(j, "CurrentValue", a.CurrentValue);
    Platform::Json::Read(j, "DefaultValue", a.DefaultValue);
}

}  // namespace Corvane::Units::Attributes
