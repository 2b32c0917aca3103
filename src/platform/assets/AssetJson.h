#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Platform::Json {

// An asset document must be an object; anything else is a malformed asset.
inline void RequireObject(const nlohmann::json& j, const char* what) {
    if (!j.is_object()) {
        throw nlohmann::json::type_error::create(302, std::string(what) + " must be a JSON object", &j);
    }
}

// Authored assets leave fields at their defaults by omitting them; a field that is present but of the
// wrong type is an error of the asset.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) it->get_to(out);
}

}  // namespace Platform::Json
