/*
 * Defines the specialisations of a unit, with names and an integer JSON form. AnySpec is a
 * wildcard for the three numbered ones, while None means unspecified and is not covered by it.
 */
#pragma once

#include <array>

#include "core/collections/EnumCache.h"
#include "core/collections/EnumJson.h"

namespace Corvane::Units {

enum class UnitSpec : int { None = 0, AnySpec = 1, Spec1 = 2, Spec2 = 3, Spec3 = 4 };

constexpr std::array<Corvane::Utils::EnumMember<UnitSpec>, 5> EnumMembers(UnitSpec) {
    return {{{UnitSpec::None, "None"},
             {UnitSpec::AnySpec, "AnySpec"},
             {UnitSpec::Spec1, "Spec1"},
             {UnitSpec::Spec2, "Spec2"},
             {UnitSpec::Spec3, "Spec3"}}};
}

inline void from_json(const nlohmann::json& j, UnitSpec& value) { value = Corvane::Utils::ReadEnumValue<UnitSpec>(j, "UnitSpec"); }
inline void to_json(nlohmann::json& j, UnitSpec value) { j = static_cast<int>(value); }

}  // namespace Corvane::Units
