/*
 * Defines the kinds of mineral, their names and their storage in JSON as plain numbers.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>
#include <string>

#include "core/collections/EnumCache.h"

namespace Corvane::Minerals {

// The numbers are what JSON holds, so renumbering a kind changes the meaning of existing data. A
// new kind also needs an entry in EnumMembers and a higher limit in from_json.
enum class MineralType { None = 0, DPS = 1, Tank = 2, Regen = 3, Speed = 4, Enhancer = 5, Rune = 6 };
constexpr std::array<Corvane::Utils::EnumMember<MineralType>, 7> EnumMembers(MineralType) {
    return {{{MineralType::None, "None"},
             {MineralType::DPS, "DPS"},
             {MineralType::Tank, "Tank"},
             {MineralType::Regen, "Regen"},
             {MineralType::Speed, "Speed"},
             {MineralType::Enhancer, "Enhancer"},
             {MineralType::Rune, "Rune"}}};
}

inline void from_json(const nlohmann::json& j, MineralType& value) {
    const int raw = j.get<int>();
    // The cast below would accept any int, so a value such as 7 is stopped here rather than
    // becoming a kind without a name.
    if (raw < 0 || raw > 6) throw std::out_of_range("unknown MineralType " + std::to_string(raw));
    value = static_cast<MineralType>(raw);
}
inline void to_json(nlohmann::json& j, MineralType value) { j = static_cast<int>(value); }

}  // namespace Corvane::Minerals
