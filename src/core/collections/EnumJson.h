#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/collections/EnumCache.h"

namespace Corvane::Utils {

// Reads an authored enumeration number, refusing a number that names no member (an asset written for
// another version of the game), so that a bad asset fails its load with the enumeration's name.
template <class T>
    requires Corvane::Utils::NamedEnum<T>
T ReadEnumValue(const nlohmann::json& j, std::string_view enumName) {
    const auto raw = j.get<std::underlying_type_t<T>>();
    for (const auto& member : EnumMembers(T{})) {
        if (static_cast<std::underlying_type_t<T>>(member.Value) == raw) return member.Value;
    }
    throw std::out_of_range("unknown " + std::string(enumName) + " " + std::to_string(raw));
}

}  // namespace Corvane::Utils
