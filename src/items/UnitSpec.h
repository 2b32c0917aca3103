#pragma once

#include <array>

#include "core/collections/EnumCache.h"

namespace Corvane::Units {

enum class UnitSpec : int { None = 0, AnySpec = 1, Spec1 = 2, Spec2 = 3, Spec3 = 4 };

constexpr std::array<Corvane::Utils::EnumMember<UnitSpec>, 5> EnumMembers(UnitSpec) {
    return {{{UnitSpec::None, "None"},
             {UnitSpec::AnySpec, "AnySpec"},
             {UnitSpec::Spec1, "Spec1"},
             {UnitSpec::Spec2, "Spec2"},
             {UnitSpec::Spec3, "Spec3"}}};
}

}  // namespace Corvane::Units
