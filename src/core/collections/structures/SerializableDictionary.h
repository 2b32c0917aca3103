#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Corvane::Util::Structures {

// A hash map that is stored as two lists: the before-store hook copies the map into Keys and Values,
// the after-load hook rebuilds the map from them. The map's own content is not stored.
template <typename TKey, typename TValue, typename Hash = std::hash<TKey>, typename KeyEqual = std::equal_to<TKey>>
class SerializableDictionary : public std::unordered_map<TKey, TValue, Hash, KeyEqual> {
public:
    std::vector<TKey> Keys;
    std::vector<TValue> Values;

    // The lists receive the map's pairs in its enumeration order, whatever they held before.
    void OnBeforeStore() {
        Keys.clear();
        Values.clear();
        for (const auto& [key, value] : *this) {
            Keys.push_back(key);
            Values.push_back(value);
        }
    }

    // Lists of different lengths throw std::runtime_error and leave the map empty; a repeated key
    // throws std::invalid_argument, keeping the pairs before it.
    void OnAfterLoad() {
        this->clear();
        if (Keys.size() != Values.size()) {
            throw std::runtime_error("there are " + std::to_string(Keys.size()) + " keys and " +
                                     std::to_string(Values.size()) +
                                     " values after deserialization. Make sure that both key and value types are "
                                     "serializable.");
        }
        for (std::size_t i = 0; i < Keys.size(); ++i) {
            if (!this->emplace(Keys[i], Values[i]).second) {
                throw std::invalid_argument("repeated key at position " + std::to_string(i));
            }
        }
    }
};

// Storing runs the before-store hook (on a copy, since storing does not change the object) and
// writes {"Keys": [...], "Values": [...]}; loading fills the lists and runs the after-load hook.
template <typename TKey, typename TValue, typename Hash, typename KeyEqual>
void to_json(nlohmann::json& j, const SerializableDictionary<TKey, TValue, Hash, KeyEqual>& d) {
    auto stored = d;
    stored.OnBeforeStore();
    j = nlohmann::json::object();
    j["Keys"] = stored.Keys;
    j["Values"] = stored.Values;
}

template <typename TKey, typename TValue, typename Hash, typename KeyEqual>
void from_json(const nlohmann::json& j, SerializableDictionary<TKey, TValue, Hash, KeyEqual>& d) {
    d.Keys.clear();
    d.Values.clear();
    if (auto it = j.find("Keys"); it != j.end() && !it->is_null()) it->get_to(d.Keys);
    if (auto it = j.find("Values"); it != j.end() && !it->is_null()) it->get_to(d.Values);
    d.OnAfterLoad();
}

} // namespace Corvane::Util::Structures
