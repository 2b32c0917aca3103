/*
 * Fills an AnimationClip from JSON, checking each field it reads and throwing std::runtime_error
 * with a readable message on the first mismatch.
 */
#include "platform/animation/AnimationClip.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Platform {

namespace {
// Reads a required time in seconds; what names the owner in the error text, so clips and events
// share the check.
float Time(const nlohmann::json& v, const char* key, const char* what) {
    auto it = v.find(key);
    if (it == v.end() || !it->is_number() || it->get<float>() < 0.0f) {
        throw std::runtime_error(std::string(what) + " needs a \"" + key + "\" of 0 or more seconds");
    }
    return it->get<float>();
}
}  // namespace

// nlohmann::json finds this overload by argument-dependent lookup. Fields are written as they are
// checked, so a throw can leave the clip partly filled.
void from_json(const nlohmann::json& j, AnimationClip& clip) {
    if (!j.is_object()) throw std::runtime_error("an animation clip must be a JSON object");
    auto name = j.find("name");
    if (name == j.end() || !name->is_string()) throw std::runtime_error("an animation clip needs its \"name\"");
    clip.Name = name->get<std::string>();
    clip.Length = Time(j, "length", "an animation clip");
    // Optional: without the key the clip keeps the Loop value it came with.
    if (auto loop = j.find("loop"); loop != j.end()) {
        if (!loop->is_boolean()) throw std::runtime_error("\"loop\" expects true or false");
        clip.Loop = loop->get<bool>();
    }
    // Cleared even when the key is absent, so a reused clip keeps no old events.
    clip.Events.clear();
    if (auto events = j.find("events"); events != j.end()) {
        if (!events->is_array()) throw std::runtime_error("\"events\" expects a list");
        for (const auto& e : *events) {
            if (!e.is_object()) throw std::runtime_error("\"events\" expects a list of events");
            auto function = e.find("function");
            if (function == e.end() || !function->is_string()) throw std::runtime_error("an animation event needs its \"function\"");
            int parameter = 0;
            if (auto number = e.find("intParameter"); number != e.end()) {
                // A number written as 1.0 is a float to the parser and is refused.
                if (!number->is_number_integer()) throw std::runtime_error("\"intParameter\" expects a whole number");
                parameter = number->get<int>();
            }
            // Events stay in file order; their times are neither sorted nor compared with Length.
            clip.Events.push_back(AnimationEvent{function->get<std::string>(), Time(e, "time", "an animation event"), parameter});
        }
    }
}

}  // namespace Platform
