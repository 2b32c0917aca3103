/*
 * Numbers the boss classes and pairs them with names; JSON values come in through the shared enum
 * reader and go out as plain numbers.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <array>

#include "core/collections/EnumCache.h"
#include "core/collections/EnumJson.h"

namespace Corvane::Units {

// The class of a boss as its skills name it.
enum class BossClass : int {
    // No member is 0, so a value-initialised BossClass equals none of the four.
    Warrior = 1,
    Mage = 10,
    Archer = 20,
    Any = 30,
};

constexpr std::array<Corvane::Utils::EnumMember<BossClass>, 4> EnumMembers(BossClass) {
    return {{{BossClass::Warrior, "Warrior"},
             {BossClass::Mage, "Mage"},
             {BossClass::Archer, "Archer"},
             {BossClass::Any, "Any"}}};
}
inline void from_json(const nlohmann::json& j, BossClass& value) { value = Corvane::Utils::ReadEnumValue<BossClass>(j, "BossClass"); }
inline void to_json(nlohmann::json& j, BossClass value) { j = static_cast<int>(value); }

}  // namespace Corvane::Units
