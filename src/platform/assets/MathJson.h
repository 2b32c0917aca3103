#pragma once

#include "platform/math/Color.h"

#include <nlohmann/json.hpp>

namespace Platform {

// Colours in assets: {"r":..,"g":..,"b":..,"a":..} with alpha 1 when left out, or [r, g, b, a].
inline void from_json(const nlohmann::json& j, Color& c) {
    if (j.is_array()) {
        if (j.size() < 3 || j.size() > 4) throw nlohmann::json::type_error::create(302, "a colour has 3 or 4 channels", &j);
        c = Color(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f);
        return;
    }
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a colour must be an object or an array", &j);
    c = Color(j.value("r", 0.0f), j.value("g", 0.0f), j.value("b", 0.0f), j.value("a", 1.0f));
}

inline void to_json(nlohmann::json& j, const Color& c) { j = nlohmann::json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }

}  // namespace Platform

#include "platform/math/AnimationCurve.h"

namespace Platform {

// Curves in assets: an array of keys, each {"time":..,"value":..} with optional "inTangent" and
// "outTangent" (0 when left out), or [time, value].
inline void from_json(const nlohmann::json& j, AnimationCurve& curve) {
    if (!j.is_array()) throw nlohmann::json::type_error::create(302, "a curve must be an array of keys", &j);
    std::vector<Keyframe> keys;
    keys.reserve(j.size());
    for (const nlohmann::json& key : j) {
        if (key.is_array()) {
            if (key.size() != 2) throw nlohmann::json::type_error::create(302, "a curve key array holds time and value", &key);
            keys.emplace_back(key[0].get<float>(), key[1].get<float>());
        } else if (key.is_object()) {
            keys.emplace_back(key.at("time").get<float>(), key.at("value").get<float>(), key.value("inTangent", 0.0f),
                              key.value("outTangent", 0.0f));
        } else {
            throw nlohmann::json::type_error::create(302, "a curve key must be an object or an array", &key);
        }
    }
    curve.SetKeys(std::move(keys));
}

}  // namespace Platform
