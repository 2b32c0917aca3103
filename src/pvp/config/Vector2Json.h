#pragma once

#include <nlohmann/json.hpp>

#include "platform/math/Vector2.h"

namespace Platform {

// Two-dimensional vectors in the mode's assets: {"x":..,"y":..} or [x, y].
inline void from_json(const nlohmann::json& j, Vector2& v) {
    if (j.is_array()) {
        if (j.size() != 2) throw nlohmann::json::type_error::create(302, "a 2D vector has 2 components", &j);
        v = Vector2(j[0].get<float>(), j[1].get<float>());
        return;
    }
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a 2D vector must be an object or an array", &j);
    v = Vector2(j.value("x", 0.0f), j.value("y", 0.0f));
}

}  // namespace Platform
