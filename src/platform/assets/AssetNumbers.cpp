#include "platform/assets/AssetNumbers.h"

#include <cmath>
#include <vector>

namespace Platform {

std::string AssetNumbers::FirstOutOfRange(const nlohmann::json& document) {
    // Every value met, with the step from its parent; a place is spelt out only for the number found,
    // so that a deep document costs its size and no more.
    struct Step {
        const nlohmann::json* Value;
        std::size_t Parent;
        std::string Key;
    };
    constexpr std::size_t Root = static_cast<std::size_t>(-1);
    std::vector<Step> steps{{&document, Root, std::string()}};
    std::vector<std::size_t> open{0};
    while (!open.empty()) {
        const std::size_t at = open.back();
        open.pop_back();
        const nlohmann::json& value = *steps[at].Value;
        if (value.is_number_float()) {
            if (std::fabs(value.get<double>()) <= Limit) continue;
            std::vector<const std::string*> keys;
            for (std::size_t up = at; steps[up].Parent != Root; up = steps[up].Parent) keys.push_back(&steps[up].Key);
            std::string where;
            for (auto key = keys.rbegin(); key != keys.rend(); ++key) where += "/" + **key;
            return (where.empty() ? "/" : where) + " = " + value.dump();
        }
        // Children are opened last to first, so that the first out of range in document order is named.
        const std::size_t first = steps.size();
        if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i) steps.push_back({&value[i], at, std::to_string(i)});
        } else if (value.is_object()) {
            for (const auto& [key, member] : value.items()) steps.push_back({&member, at, key});
        }
        for (std::size_t i = steps.size(); i-- > first;) open.push_back(i);
    }
    return {};
}

}  // namespace Platform
