#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "units/core/attributes/Attribute.h"

namespace Corvane::Units::Items {

// The position of each attribute in a boss's attribute list, built on first use from the list of
// that moment and never rebuilt (the list holds its final sixteen entries before the first use).
class AttributeIndexCache {
public:
    // -1 when the list has no such attribute.
    int Position(const std::vector<Attributes::Attribute>& attributes, Attributes::AttributeIndex index) {
        if (!_positions.has_value()) {
            std::unordered_map<int, int> positions;
            for (std::size_t i = 0; i < attributes.size(); ++i) {
                positions.emplace(static_cast<int>(attributes[i].Index), static_cast<int>(i));
            }
            _positions = std::move(positions);
        }
        auto it = _positions->find(static_cast<int>(index));
        return it != _positions->end() ? it->second : -1;
    }

    // The total (default value) of an attribute; 0 when the list has not that attribute.
    static float Total(const std::vector<Attributes::Attribute>& attributes, Attributes::AttributeIndex index) {
        for (const auto& attribute : attributes) {
            if (attribute.Index == index) return attribute.DefaultValue;
        }
        return 0.0f;
    }

private:
    std::optional<std::unordered_map<int, int>> _positions;
};

}  // namespace Corvane::Units::Items
