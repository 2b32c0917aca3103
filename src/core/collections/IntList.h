/*
 * Converts a wrapped integer vector to and from a JSON object.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace Corvane::Gameplay::Collections {

// Storable holder of one list of integers.
struct IntList {
    std::vector<int32_t> List;

    bool operator==(const IntList&) const = default;
};

inline void to_json(nlohmann::json& j, const IntList& v) { j = nlohmann::json{{"List", v.List}}; }

inline void from_json(const nlohmann::json& j, IntList& v) {
    // Cleared first, so a missing or null "List" leaves v empty instead of keeping old numbers.
    v.List.clear();
    if (auto it = j.find("List"); it != j.end() && !it->is_null()) it->get_to(v.List);
}

} // namespace Corvane::Gameplay::Collections
